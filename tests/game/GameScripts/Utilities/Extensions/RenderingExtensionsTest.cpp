/*
 * Checks alpha changes on sprites and images, particle setup, and the blit that draws a textured
 * quad into a render target. The particle tests cover both meanings of a pair of numbers: a filled
 * pair becomes a range, a pair of zeros leaves the setting alone. The blit test reads back the
 * quads recorded by Graphics. That list and the active render target outlive a test, so it empties
 * the list before drawing and resets both at the end.
 */
#include <set>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Utilities/Extensions/RenderingExtensions.h"

using engine::Color;
using engine::ParticleSystem;

class RenderingExtensionsTest : public EngineTest {};

TEST_F(RenderingExtensionsTest, AlphaChangesKeepTheColourAndClampTheShare) {
    auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* image = engine::GameObject::Create("image")->AddComponent<engine::Image>();
    struct Case {
        float target;
        float t;
        float expected;
    };
    // The share t is clamped to 0..1 and runs from the current alpha to the target: 1 + (0.2 - 1)
    // * 0.5 = 0.6, t = 2 counts as 1, and t = -1 leaves the alpha at 1.
    const Case cases[] = {{0.2f, 0.5f, 0.6f}, {0, 2, 0}, {0, -1, 1}, {0.5f, 1, 0.5f}};
    for (const Case& c : cases) {
        // Each case starts again from alpha 1, because the result depends on the alpha already
        // there.
        sprite->SetColor({0.1f, 0.2f, 0.3f, 1});
        image->SetColor({0.1f, 0.2f, 0.3f, 1});
        RenderingExtensions::ChangeAlpha(*sprite, c.target, c.t);
        RenderingExtensions::ChangeAlpha(*image, c.target, c.t);
        EXPECT_EQ(sprite->Color(), (Color{0.1f, 0.2f, 0.3f, c.expected})) << c.target << " " << c.t;
        EXPECT_EQ(image->GetColor(), (Color{0.1f, 0.2f, 0.3f, c.expected})) << c.target << " " << c.t;
    }
    RenderingExtensions::ChangeAlpha(*sprite, 0.25f);
    RenderingExtensions::ChangeAlpha(*image, 0.25f);
    EXPECT_EQ(sprite->Color(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_EQ(image->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

TEST_F(RenderingExtensionsTest, PairsOfZerosKeepTheDesignersSettings) {
    auto* system = engine::GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    system->SetPlayOnAwake(false);
    // Stopped first, so that IsPlaying below can only be true through the setup call.
    system->Stop();
    system->SetBursts({{0.5f, 3, 4}});
    // Copies taken before the call, to compare with the settings afterwards.
    const auto size = system->StartSize();
    const auto speed = system->StartSpeed();
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(*system, {1, 2, 3}, {Color::Clear, Color::Clear},
                                                             {0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(system->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->BurstCount(), 1);
    EXPECT_FLOAT_EQ(system->GetBurst(0).time, 0.5f);
    EXPECT_EQ(system->StartSize().mode, size.mode);
    EXPECT_FLOAT_EQ(system->StartSize().constant, size.constant);
    EXPECT_FLOAT_EQ(system->StartSpeed().constant, speed.constant);
    // Two clear colours count as no choice, so the start colour stays a single colour and not a
    // pair.
    EXPECT_EQ(system->StartColor().mode, ParticleSystem::MinMaxGradient::Mode::Color);
}

TEST_F(RenderingExtensionsTest, SetUpBurstRangesAndOneOfTwoStartColours) {
    auto* system = engine::GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    system->Stop();
    system->SetRateOverTime(0);
    // The three pairs are, in order, burst count, start size and start speed; the filled count
    // pair also gives a burst at time 0.
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(*system, {}, {Color::Red, Color::Blue}, {20, 30},
                                                             {0.5f, 2}, {1, 3});
    ASSERT_EQ(system->BurstCount(), 1);
    EXPECT_FLOAT_EQ(system->GetBurst(0).time, 0);
    EXPECT_EQ(system->GetBurst(0).minCount, 20);
    EXPECT_EQ(system->GetBurst(0).maxCount, 30);
    EXPECT_EQ(system->StartSize().mode, ParticleSystem::MinMaxCurve::Mode::TwoConstants);
    EXPECT_FLOAT_EQ(system->StartSize().constantMin, 0.5f);
    EXPECT_FLOAT_EQ(system->StartSize().constantMax, 2);
    EXPECT_FLOAT_EQ(system->StartSpeed().constantMin, 1);
    EXPECT_FLOAT_EQ(system->StartSpeed().constantMax, 3);

    const auto& start = system->StartColor();
    // The values around 0.5 matter most: a gradient that mixed its ends would give purple there.
    for (float r : {0.0f, 0.3f, 0.5f, 0.51f, 0.9f, 1.0f}) {
        const Color c = start.Evaluate(r, 0);
        EXPECT_TRUE(c == Color::Red || c == Color::Blue) << "never a blend, at " << r;
    }
    EXPECT_EQ(start.Evaluate(0.2f, 0), Color::Red);
    EXPECT_EQ(start.Evaluate(0.8f, 0), Color::Blue);
}

TEST_F(RenderingExtensionsTest, TheBlitDrawsOneOrthographicQuadOverTheTargetWithTheSourceInThePass) {
    engine::Graphics::TakeQuads();
    engine::RenderTexture source(4, 4), dest(8, 8);
    engine::Material effect;
    effect.SetColor(Color(1, 0.5f, 0, 1));
    RenderingExtensions::CustomGraphicsBlit(&source, &dest, effect, 2);

    EXPECT_EQ(RenderingExtensions::HashMainTex(), engine::Material::PropertyToID("_MainTex"));
    EXPECT_EQ(effect.GetTexture(RenderingExtensions::HashMainTex()), &source);
    EXPECT_EQ(engine::RenderTexture::Active(), &dest) << "the target stays active";
    std::vector<engine::GraphicsQuad> quads = engine::Graphics::TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    const engine::GraphicsQuad& q = quads[0];
    EXPECT_FALSE(q.toScreen);
    EXPECT_EQ(q.target.Get(), &dest);
    EXPECT_EQ(q.source.Get(), &source);
    EXPECT_EQ(q.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(q.pass, 2);
    EXPECT_TRUE(q.ortho);
    // The same unit square serves as positions and texture coordinates, so equal values mean the
    // source is neither flipped nor cropped.
    const engine::Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(q.corners[k], engine::Vector3(corners[k].x, corners[k].y, 0)) << k;
        EXPECT_EQ(q.uvs[k], corners[k]) << k;
    }

    // The matrix state is the caller's again: a quad drawn after it is not orthographic.
    engine::Graphics::BeginQuads();
    for (int k = 0; k < 4; ++k) engine::Graphics::Vertex3(0, 0, 0);
    engine::Graphics::End();
    ASSERT_EQ(engine::Graphics::Quads().size(), 1u);
    EXPECT_FALSE(engine::Graphics::Quads()[0].ortho);
    engine::Graphics::TakeQuads();
    // dest is a local, so it must stop being the active target before it is destroyed.
    engine::RenderTexture::SetActive(nullptr);
}

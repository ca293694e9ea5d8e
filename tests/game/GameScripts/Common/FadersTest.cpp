/*
 * Drives the show and hide components through simulated frames and checks scale, colour and
 * visibility at chosen moments. ObjectShower tweens the transform's scale, while the faders tween
 * the colour of an image, a material or sprites. The tests share a pattern: give the target its
 * look, let the component take that as its resting state, start a tween, then step frames and look
 * partway and after the end. Switching the target off waits for the end of a timed hide, so the
 * order of waits and checks matters.
 */
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Common/ImageFader.h"
#include "game/GameScripts/Common/ObjectShower.h"
#include "game/GameScripts/Common/RendererFader.h"
#include "game/GameScripts/Common/SpriteRendererFader.h"
#include "game/GameScripts/Common/SpriteRenderersFader.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class Faders : public EngineTest {
protected:
    // Steps frames of 50 ms until the seconds have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }
    // Frame length in seconds. The half added in the division above rounds to the nearest frame: a
    // quotient that comes out just under 3 for 0.15 s still gives 3 frames instead of 2.
    static constexpr float Step = 0.05f;
};

TEST_F(Faders, ObjectShowerPopsPastItsScaleAndSettles) {
    auto* object = GameObject::Create("mark");
    // A resting scale other than 1 shows that the pop is relative to the object's own scale.
    object->GetTransform().SetLocalScale({2, 2, 2});
    auto* shower = object->AddComponent<ObjectShower>();
    shower->SetShowAlwaysFromZero(true);
    shower->HideNow();
    EXPECT_FALSE(object->ActiveSelf());

    shower->Show(0.2f);
    EXPECT_TRUE(shower->IsShown()) << "at once";
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::Zero);
    Seconds(0.2f);
    // The duration covers only the growth to the peak, 2 * 1.2 = 2.4. Settling back to 2 takes
    // another 0.2 s, so the whole show lasts 0.4 s.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.4f, 1e-3f);
    Seconds(0.2f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_FALSE(engine::Tweens::IsTweening(shower->TweenId()));
}

TEST_F(Faders, AHideCutShortByAShowNeverDeactivates) {
    auto* object = GameObject::Create("mark");
    auto* shower = object->AddComponent<ObjectShower>();
    shower->Hide(0.5f);
    EXPECT_FALSE(shower->IsShown());
    Seconds(0.1f);
    EXPECT_LT(object->GetTransform().LocalScale().x, 1.0f);
    shower->ShowNow();
    // Waits well past the 0.5 s of the interrupted hide. If its ending were still pending, it
    // would deactivate the object within this time.
    Seconds(1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One);

    shower->Hide(0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(object->ActiveSelf()) << "an uninterrupted hide deactivates at its end";
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::Zero);
}

TEST_F(Faders, HideOnAwakeHidesAtCreationWithoutATween) {
    auto* object = GameObject::Create("mark", nullptr);
    // While the object is inactive, adding the component does not run its creation callback, which
    // leaves time to set the flag that the callback reads.
    object->SetActive(false);
    auto* shower = object->AddComponent<ObjectShower>();
    shower->SetHideOnAwake(true);
    object->SetActive(true);  // the creation callback runs here
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(shower->IsShown());
    EXPECT_EQ(shower->TweenId(), shower->GetInstanceID());
    EXPECT_FALSE(engine::Tweens::IsTweening(shower->TweenId()));
}

TEST_F(Faders, ImageFaderEndsEveryShowAtItsInitialColour) {
    auto* object = GameObject::Create("icon");
    auto* image = object->AddComponent<engine::Image>();
    // Set before Initialize, so that alpha 0.8 is the initial colour to which later shows return.
    image->SetColor({1, 1, 1, 0.8f});
    auto* fader = object->AddComponent<ImageFader>();
    fader->SetImage(image);
    fader->Initialize();
    // Much longer than the other durations here, so a show that wrongly used the default would
    // still be running when it is checked.
    fader->SetDefaultDuration(1.0f);

    fader->Show(Color::Red, 0.2f);
    Seconds(0.1f);
    EXPECT_GT(image->GetColor().r, 0.99f);
    EXPECT_LT(image->GetColor().g, 0.9f);
    EXPECT_GT(image->GetColor().g, 0.1f);
    Seconds(0.15f);
    EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 0.8f})) << "red at the end, then back to the initial colour";

    fader->HideNow();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 0.0f);
    // Brackets the end of the show: no call after 0.25 s, one after 0.35 s. The extra second then
    // proves that the callback is not repeated.
    int calls = 0;
    fader->Show([&] { ++calls; });
    EXPECT_TRUE(object->ActiveSelf());
    Seconds(0.25f);
    EXPECT_EQ(calls, 0);
    Seconds(0.1f);
    EXPECT_EQ(calls, 1) << "a fixed 0.3 s, whatever the default duration";
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f);
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);

    fader->SetShowAlwaysFromZero(true);
    // Alpha 0.1 differs from both 0 and 0.8, so the check right after Show, before any frame runs,
    // tells which starting point was taken.
    image->SetColor({1, 1, 1, 0.1f});
    fader->Show(0.2f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f) << "an image's show from zero starts at the initial colour";
}

TEST_F(Faders, RendererFaderWorksOnTheOwnMaterialAndPutsTheSharedOneBack) {
    engine::Material shared;
    shared.SetColor({0, 0, 1, 0.5f});
    auto* object = GameObject::Create("zone");
    auto* renderer = object->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(&shared);
    auto* fader = object->AddComponent<RendererFader>();
    fader->SetRenderer(renderer);
    fader->Initialize();

    fader->Hide(0.2f);
    Seconds(0.1f);
    ASSERT_TRUE(renderer->HasOwnMaterial());
    // Out-quad progress at half time is 1 - 0.5 * 0.5 = 0.75, which leaves 0.5 * 0.25 = 0.125 of
    // the alpha.
    EXPECT_NEAR(renderer->SharedMaterial()->GetColor().a, 0.125f, 1e-3f) << "halfway on the default out-quad ease";
    EXPECT_FLOAT_EQ(shared.GetColor().a, 0.5f) << "the shared material is never changed";
    Seconds(0.15f);
    // The end of the hide turns off the renderer, and the next show has to turn it on again.
    EXPECT_FALSE(renderer->Enabled());

    fader->Show(0.2f);
    EXPECT_TRUE(renderer->Enabled());
    Seconds(0.25f);
    EXPECT_FALSE(renderer->HasOwnMaterial()) << "the shared material is back";
    EXPECT_EQ(renderer->SharedMaterial(), &shared);

    // The immediate variants need no frames. Only alpha changes, the blue stays.
    fader->HideNow();
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), (Color{0, 0, 1, 0}));
    fader->ShowNow();
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), (Color{0, 0, 1, 0.5f}));
}

TEST_F(Faders, SpriteFadersTweenOneSpriteAfterAnother) {
    auto* object = GameObject::Create("view");
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        auto* child = GameObject::Create("sprite", &object->GetTransform());
        sprites.push_back(child->AddComponent<engine::SpriteRenderer>());
    }
    auto* fader = object->AddComponent<SpriteRenderersFader>();
    fader->SetSpriteRenderers(sprites);
    fader->Initialize();

    // The duration applies to each sprite, not to the whole group: three sprites take 0.6 s, and
    // the waits below add up to 0.65 s.
    fader->Hide(0.2f);
    Seconds(0.2f);
    EXPECT_NEAR(sprites[0]->Color().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(sprites[1]->Color().a, 1.0f);
    Seconds(0.2f);
    EXPECT_NEAR(sprites[1]->Color().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(sprites[2]->Color().a, 1.0f);
    EXPECT_TRUE(sprites[0]->Enabled()) << "disabled only when the last is done";
    Seconds(0.25f);
    for (auto* sprite : sprites) {
        EXPECT_EQ(sprite->Color().a, 0.0f);
        EXPECT_FALSE(sprite->Enabled());
    }

    auto* single = GameObject::Create("field")->AddComponent<engine::SpriteRenderer>();
    single->SetColor({0, 1, 0, 0.6f});
    auto* one = single->GetGameObject().AddComponent<SpriteRendererFader>();
    one->SetSpriteRenderer(single);
    one->Initialize();
    one->SetShowAlwaysFromZero(true);
    // This show ends at red and stays there, unlike the image fader's show to a colour, which
    // returns to the initial colour.
    one->Show(Color::Red, 0.2f);
    EXPECT_FALSE(one->IsShown()) << "a show to a colour leaves the flag";
    EXPECT_EQ(single->Color(), (Color{0, 1, 0, 0})) << "a sprite's show from zero starts at alpha 0";
    Seconds(0.25f);
    EXPECT_EQ(single->Color(), Color::Red);
    // The sprite is red by now, so ending at green with alpha 0.6 proves that the target comes
    // from Initialize and not from the current colour.
    one->Show(0.2f);
    EXPECT_TRUE(one->IsShown());
    Seconds(0.25f);
    EXPECT_EQ(single->Color(), (Color{0, 1, 0, 0.6f}));
}

/*
 * Builds a draw list from a small live scene and reads back what came out: batches of shape
 * instances, strips of coloured triangles, picture batches, shadows, debug lines, camera matrices
 * and fog. The fixture makes the camera and two materials; a test then adds objects, calls Build()
 * and checks the shared list, which the next Build() fills anew. Renderers are handed plain
 * pointers to materials, sprites and textures, so those have to outlive the last build of their
 * test. Vertex counts rest on a quad being two triangles, six vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "draw/ShapeScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/draw/CoverageAtlas.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z, and helpers to place shapes in front of it or behind it.
class DrawListBuilderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        red = FlatMaterial(Color(1, 0, 0, 1));
        blue = FlatMaterial(Color(0, 0, 1, 1));
    }

    // Uses the scene as it stands at the call, so a test that changes an object has to build again
    // before it looks at the list.
    const DrawList& Build() {
        builder.Build(*camera, list);
        return list;
    }

    Camera* camera = nullptr;
    // Batches are told apart by material pointer, so shapes that should share a batch must be
    // given the same object, not an equal one.
    std::unique_ptr<Material> red, blue;
    // One builder serves all the builds of a test, so an atlas set on it stays in use until
    // another or null is set.
    DrawListBuilder builder;
    DrawList list;
};

// Four shapes make three pairs of shape and material: red cubes, red spheres and blue cubes, in
// the order in which each pair first turns up.
TEST_F(DrawListBuilderTest, VisibleRenderersAreBatchedByShapeAndMaterialInTheOrderTheyAreMet) {
    PlaceShape("Box A", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    PlaceShape("Ball", Renderer::Shape::Sphere, red.get(), {1, 0, 10});
    PlaceShape("Box B", Renderer::Shape::Cube, blue.get(), {-1, 0, 10});
    // Joins Box A's batch although two others were met in between and it stands farther away, so
    // opaque batches hold 2, 1 and 1 instances and need three draw calls.
    PlaceShape("Box C", Renderer::Shape::Cube, red.get(), {2, 0, 12});
    Build();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].shape, Renderer::Shape::Cube);
    EXPECT_EQ(list.batches[0].material, red.get());
    EXPECT_EQ(list.batches[0].instances.size(), 2u);
    EXPECT_EQ(list.batches[1].shape, Renderer::Shape::Sphere);
    EXPECT_EQ(list.batches[2].material, blue.get());
    EXPECT_EQ(list.InstanceCount(), 4u);
    EXPECT_EQ(list.DrawCalls(), 3u);
    EXPECT_EQ(list.batches[0].instances[0].color, Color(1, 0, 0, 1));
}

// Blending needs what lies behind to be drawn already. The panes are therefore placed out of
// order, at 5, 20 and 10, and the opaque box last of all, so that placement order alone would
// fail.
TEST_F(DrawListBuilderTest, TranslucentBatchesComeAfterTheOpaqueOnesEachFarthestFirst) {
    auto glass = FlatMaterial(Color(1, 1, 1, 0.35f));
    PlaceShape("Near pane", Renderer::Shape::Cube, glass.get(), {0, 0, 5});
    PlaceShape("Far pane", Renderer::Shape::Cube, glass.get(), {0, 0, 20});
    PlaceShape("Middle pane", Renderer::Shape::Cube, glass.get(), {0, 0, 10});
    PlaceShape("Box", Renderer::Shape::Cube, red.get(), {1, 0, 10});
    Build();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].material, red.get());
    EXPECT_FALSE(list.batches[0].translucent);
    ASSERT_TRUE(list.batches[1].translucent);
    std::vector<float> depths;
    // The camera sits at the origin looking along +z, so the z of the model's position is the
    // depth that the sort goes by.
    for (const ShapeInstance& i : list.batches[1].instances) depths.push_back(i.model.GetPosition().z);
    EXPECT_EQ(depths, (std::vector<float>{20, 10, 5}));
}

TEST_F(DrawListBuilderTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    struct Case {
        const char* name;
        Vector3 at;
        bool drawn;
    };
    // The boxes are one unit wide. The one at z 0.2 reaches from -0.3 to 0.7 and has to be kept
    // because a part of it is in view; the one at x 100 and depth 10 would need a half angle of
    // some 84 degrees to be seen.
    const Case cases[] = {
        {"in front", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the side", {100, 0, 10}, false},
        {"beyond the far plane", {0, 0, 2000}, false},
        {"straddling the near plane", {0, 0, 0.2f}, true},
    };
    for (const Case& c : cases) PlaceShape(c.name, Renderer::Shape::Cube, red.get(), c.at);
    // This one and the next stand where the visible box stands, so nothing but their own state can
    // keep them out of the list.
    Renderer* disabled = PlaceShape("disabled", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    disabled->SetEnabled(false);
    Renderer* hidden = PlaceShape("inactive", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    hidden->GetGameObject().SetActive(false);
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    std::vector<Vector3> drawn;
    // The model takes the unit box's centre to the place of the object, which identifies the case
    // that an instance came from.
    for (const ShapeInstance& i : list.batches[0].instances) drawn.push_back(i.model.MultiplyPoint(Vector3::Zero));
    std::vector<Vector3> expected;
    for (const Case& c : cases) {
        if (c.drawn) expected.push_back(c.at);
    }
    // The comparison includes the order: instances of one batch are expected in the order in which
    // their objects were placed.
    EXPECT_EQ(drawn, expected);
}

// Size, scale, turn and position all differ from axis to axis, so a step left out or done in
// another order moves the checked corner.
TEST_F(DrawListBuilderTest, TheModelCarriesThePoseScaleAndShapeSize) {
    Renderer* r = PlaceShape("Slab", Renderer::Shape::Cube, red.get(), {0, 1, 10});
    r->GetTransform().SetLocalScale({2, 1, 1});
    r->GetTransform().SetEulerAngles({0, 90, 0});
    r->SetSize({1, 0.5f, 3});
    Build();
    ASSERT_EQ(list.InstanceCount(), 1u);
    // The corner (0.5, 0.5, 0.5) becomes (0.5, 0.25, 1.5) by size, (1, 0.25, 1.5) by scale, (1.5,
    // 0.25, -1) by the turn and (1.5, 1.25, 9) by position. Scaling after the turn would give x 3
    // instead.
    const Matrix4x4& m = list.batches[0].instances[0].model;
    // The unit box's +x corner goes through size (x 1), scale (x 2), then a quarter turn to -z.
    Vector3 corner = m.MultiplyPoint({0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x, 1.5f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.25f, 1e-5f);
    EXPECT_NEAR(corner.z, 9.0f, 1e-5f);
}

TEST_F(DrawListBuilderTest, ARendererWithoutMaterialOrShapeIsAMagentaBoxAfterOneWarning) {
    PlaceShape("Bare", Renderer::Shape::Sphere, nullptr, {0, 0, 10});
    PlaceShape("Shapeless", Renderer::Shape::None, red.get(), {1, 0, 10});
    Build();
    // The second build must stay silent: one warning for each renderer makes 2, while warning on
    // every build would make 4.
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].material, nullptr);
    EXPECT_EQ(list.batches[0].shape, Renderer::Shape::Cube);
    ASSERT_EQ(list.batches[0].instances.size(), 2u);
    EXPECT_EQ(list.batches[0].instances[0].color, Lighting::Magenta);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Bare' has no material"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Shapeless' has no shape"));
}

// The same property name is set as a number on one material and as a colour on the other. The
// number scales the main colour, 0.5 x (0.5, 0.25, 0) = (0.25, 0.125, 0), while the colour is
// taken as it is, which the lamp's black main colour makes visible. Alpha comes out as 0 in each
// case, and without the property there is no emission.
TEST_F(DrawListBuilderTest, EmissionIsAColourOrAFactorOfTheMainColour) {
    auto glowing = FlatMaterial(Color(0.5f, 0.25f, 0, 1));
    glowing->SetFloat("_Emission", 0.5f);
    auto lamp = FlatMaterial(Color(0, 0, 0, 1));
    lamp->SetColor("_Emission", Color(0, 1, 0, 1));
    PlaceShape("Glowing", Renderer::Shape::Cube, glowing.get(), {0, 0, 10});
    PlaceShape("Lamp", Renderer::Shape::Cube, lamp.get(), {0, 0, 10});
    PlaceShape("Plain", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    Build();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].instances[0].emission, Color(0.25f, 0.125f, 0, 0));
    EXPECT_EQ(list.batches[1].instances[0].emission, Color(0, 1, 0, 0));
    EXPECT_EQ(list.batches[2].instances[0].emission, Color(0, 0, 0, 0));
}

// Of three candidates one qualifies: the walker at 10. The one at 80 lies beyond the distance of
// 50, and the capsule between them has no controller.
TEST_F(DrawListBuilderTest, AWalkerWithinTheShadowDistanceGetsOneShadowAtItsFeet) {
    RenderSettings::Get().SetShadowDistance(50);
    auto walker = [&](const char* name, Vector3 at) {
        GameObject* body = GameObject::Create(name);
        body->GetTransform().SetPosition(at);
        // The controller is what marks an object as a walker, and its radius sets the size of the
        // shadow.
        body->AddComponent<CharacterController>()->SetRadius(0.5f);
        // Two renderers, so a walker of several parts still has one shadow.
        PlaceShape("Body", Renderer::Shape::Capsule, red.get(), at + Vector3(0, 1, 0), &body->GetTransform());
        PlaceShape("Head", Renderer::Shape::Sphere, blue.get(), at + Vector3(0, 2, 0), &body->GetTransform());
    };
    walker("Near", {0, 0, 10});
    PlaceShape("Between", Renderer::Shape::Capsule, red.get(), {0, 0, 11});
    walker("Far", {0, 0, 80});
    Build();
    ASSERT_EQ(list.shadows.size(), 1u);
    const Matrix4x4& m = list.shadows[0].model;
    Vector3 centre = m.MultiplyPoint(Vector3::Zero);
    // The shadow floats 0.02 above the feet at y 0, so it does not lie in the same plane as a
    // floor there.
    EXPECT_NEAR(centre.y, 0.02f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    // The shadow's half edge of 0.5 maps to 1.4 x 0.5 = 0.7.
    EXPECT_NEAR(m.MultiplyPoint({0.5f, 0, 0}).x, 0.7f, 1e-5f);  // 1.4 times the radius
    EXPECT_LT(list.shadows[0].color.a, 1);
    EXPECT_EQ(list.DrawCalls(), 3u);  // capsules, spheres, shadows
}

// The 200 x 100 pixel sprite comes out 2 x 1 units large, at 100 pixels to the unit. With its
// pivot in the lower left corner it spans from the object's place (1, 0) to (3, 1), not around it.
TEST_F(DrawListBuilderTest, ASpriteIsAQuadInItsObjectsPlaneAroundItsPivotTintedByItsColour) {
    Sprite sprite;
    sprite.SetRect({0, 0, 200, 100});
    sprite.SetPivot({0, 0});
    sprite.SetFlatColor(Color(1, 0, 0, 1));
    GameObject* icon = GameObject::Create("Icon");
    icon->GetTransform().SetPosition({1, 0, 10});
    auto* r = icon->AddComponent<SpriteRenderer>();
    r->SetSprite(&sprite);
    r->SetColor(Color(1, 1, 1, 0.5f));
    // A renderer without a sprite adds nothing, so the count below stays at the six vertices of
    // the icon.
    GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
    Build();
    EXPECT_TRUE(list.batches.empty());
    ASSERT_EQ(list.strips.size(), 6u);
    Vector3 lo = list.strips[0].position, hi = lo;
    for (const ColorVertex& v : list.strips) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
        EXPECT_EQ(v.color, Color(1, 0, 0, 0.5f));
    }
    EXPECT_EQ(lo, Vector3(1, 0, 10));
    EXPECT_EQ(hi, Vector3(3, 1, 10));
    EXPECT_EQ(list.DrawCalls(), 1u);
}

// Three ways of drawing a sprite meet here: a generated picture sampled from the atlas, a part of
// a texture, and a flat colour that goes into the strips. The strips and the two picture batches
// make three draw calls.
TEST_F(DrawListBuilderTest, SpritesWithPicturesAreQuadsSamplingTheAtlasOrTheirTextureBatchedByTexture) {
    CoverageAtlas atlas;
    builder.SetAtlas(&atlas);
    Sprite ring, badge, flat;
    ring.SetRect({0, 0, 100, 100});
    ring.SetFlatColor(Color(0, 1, 0, 1));
    ring.SetGeneratedPicture(Sprite::Picture::Ring);
    Texture sheet(200, 100);
    badge.SetTexture(&sheet);
    badge.SetRect({100, 0, 100, 100});  // the right half
    flat.SetRect({0, 0, 100, 100});
    flat.SetFlatColor(Color(1, 0, 0, 1));
    const Sprite* sprites[] = {&ring, &badge, &badge, &flat};
    for (int i = 0; i < 4; ++i) {
        GameObject* o = GameObject::Create("Sprite");
        // The places are -3, -1, 1 and 3, so the one-unit sprites do not touch.
        o->GetTransform().SetPosition({static_cast<float>(i) * 2 - 3, 0, 10});
        auto* r = o->AddComponent<SpriteRenderer>();
        // The setter takes a pointer to non-const; the sprites themselves are not const, so
        // casting it away here is well defined.
        r->SetSprite(const_cast<Sprite*>(sprites[i]));
        r->SetColor(Color(1, 1, 1, 0.5f));
    }
    Build();
    EXPECT_EQ(list.strips.size(), 6u) << "the flat sprite";
    ASSERT_EQ(list.pictureBatches.size(), 2u) << "the ring from the atlas, both badges from the sheet";
    // A null texture stands for the atlas, which is not a Texture of its own.
    EXPECT_EQ(list.pictureBatches[0].texture, nullptr);
    EXPECT_EQ(list.pictureBatches[0].count, 6u);
    EXPECT_EQ(list.pictureBatches[1].texture, &sheet);
    EXPECT_EQ(list.pictureBatches[1].count, 12u);
    const std::optional<Rect> ringUv = atlas.PictureOf(Sprite::Picture::Ring);
    ASSERT_TRUE(ringUv);
    const UiVertex& ringCorner = list.pictures[0];  // the bottom left
    EXPECT_EQ(ringCorner.color, Color(0, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(ringCorner.uv.x, ringUv->XMin());
    // Rows are counted from the top, so the bottom corner of the quad takes the larger v. For the
    // badge this gives u 100 / 200 = 0.5 and v 1.
    EXPECT_FLOAT_EQ(ringCorner.uv.y, ringUv->YMax());
    const UiVertex& badgeCorner = list.pictures[6];
    EXPECT_EQ(badgeCorner.color, Color(1, 1, 1, 0.5f)) << "a texture shows in the renderer's colour";
    EXPECT_FLOAT_EQ(badgeCorner.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(badgeCorner.uv.y, 1);
    EXPECT_EQ(list.DrawCalls(), 3u);

    // The ring then falls back to the strips beside the flat sprite, 6 + 6 = 12, while the badges
    // do not depend on the atlas.
    builder.SetAtlas(nullptr);
    Build();
    EXPECT_EQ(list.strips.size(), 12u) << "without an atlas the ring is a quad of its colour";
}

// Two segments of six vertices each. Both are 2 long, so the bend lies at 2 / 4 = 0.5 of the
// gradient, where red and blue mix evenly.
TEST_F(DrawListBuilderTest, ALineIsACameraFacingStripOfItsWidthColouredAlongItsLength) {
    auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 10}, {2, 0, 10}, {2, 2, 10}});
    line->SetWidth(0.5f);
    Gradient g;
    g.SetColorKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}});
    line->SetColorGradient(g);
    Build();
    ASSERT_EQ(list.strips.size(), 12u);
    // The first segment runs along x: its corners lie a half width above and below it, in the camera's view.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(std::abs(list.strips[i].position.y), 0.25f, 1e-5f);
        EXPECT_NEAR(list.strips[i].position.z, 10, 1e-5f);
    }
    // Red at the start, halfway at the bend, blue at the end.
    EXPECT_EQ(list.strips[0].color, Color(1, 0, 0, 1));
    // Within a segment's six vertices the first lies at its start and the second at its end; index
    // 8 is the third vertex of the second segment, at the line's end.
    EXPECT_EQ(list.strips[1].color, Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(list.strips[8].color, Color(0, 0, 1, 1));
}

TEST_F(DrawListBuilderTest, ATrailFollowsItsObjectForItsTime) {
    GameObject* runner = GameObject::Create("Runner");
    runner->GetTransform().SetPosition({0, 0, 10});
    auto* trail = runner->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    trail->SetWidth(0.2f);
    // Moves first, then lets a frame pass, then builds, so each step can add a point at the new
    // place and age the earlier ones.
    auto step = [&](Vector3 to) {
        runner->GetTransform().SetPosition(to);
        Frames(1);
        Build();
    };
    step({0, 0, 10});
    EXPECT_TRUE(list.strips.empty()) << "a trail of one point has no length";
    step({1, 0, 10});
    // Three points now make two segments, 2 x 6 vertices.
    step({2, 0, 10});
    EXPECT_EQ(list.strips.size(), 12u);
    // Standing still, the old points age out and the trail shrinks to nothing.
    for (int i = 0; i < 8; ++i) step({2, 0, 10});
    EXPECT_TRUE(list.strips.empty());
    // A trail that was not drawn for a while starts afresh where its object is.
    step({3, 0, 10});
    trail->SetEnabled(false);
    // This build passes without the trail and so makes the gap. If the old points were kept, the
    // next build would draw a streak from x 3 to x 9.
    Build();
    trail->SetEnabled(true);
    runner->GetTransform().SetPosition({9, 0, 10});
    Build();
    EXPECT_TRUE(list.strips.empty());
}

TEST_F(DrawListBuilderTest, LiveParticlesAreCameraFacingSquaresOfTheirSizeAndColour) {
    GameObject* fountain = GameObject::Create("Fountain");
    fountain->GetTransform().SetPosition({0, 0, 10});
    auto* system = fountain->AddComponent<ParticleSystem>();
    // Without playing on its own, the system holds just the two particles emitted below. Speed 0
    // keeps them at the emitter, so a size of 2 puts each corner exactly 1 from the centre in x
    // and y.
    system->SetPlayOnAwake(false);
    system->SetStartSize(2);
    system->SetStartSpeed(0);
    system->SetStartColor(Color(0, 1, 0, 0.5f));
    system->Emit(2);
    Build();
    ASSERT_EQ(list.strips.size(), 12u);
    for (const ColorVertex& v : list.strips) {
        EXPECT_NEAR(std::abs(v.position.x), 1, 1e-5f);
        EXPECT_NEAR(std::abs(v.position.y), 1, 1e-5f);
        EXPECT_NEAR(v.position.z, 10, 1e-5f);
        EXPECT_EQ(v.color, Color(0, 1, 0, 0.5f));
    }
    fountain->SetActive(false);
    Build();
    EXPECT_TRUE(list.strips.empty());
}

TEST_F(DrawListBuilderTest, DebugLinesAreCarried) {
    DebugLines::Get().DrawLine({0, 0, 5}, {1, 0, 5}, Color::Green);
    Build();
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].color, Color::Green);
    EXPECT_EQ(list.DrawCalls(), 1u);
}

TEST_F(DrawListBuilderTest, TheListTakesTheCamerasMatricesAndTheFog) {
    auto& settings = RenderSettings::Get();
    settings.SetFog(true);
    settings.SetFogStartDistance(20);
    settings.SetFogEndDistance(90);
    // Moved after the set-up, so the matrices have to be those of the moment of the build. They
    // are compared exactly, as they are taken over and not worked out anew.
    camera->GetTransform().SetPosition({3, 4, 5});
    Build();
    EXPECT_EQ(list.view, camera->WorldToCameraMatrix());
    EXPECT_EQ(list.projection, camera->ProjectionMatrix());
    EXPECT_TRUE(list.fog);
    EXPECT_EQ(list.fogStart, 20);
    EXPECT_EQ(list.fogEnd, 90);
}

}  // namespace

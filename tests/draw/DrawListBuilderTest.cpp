#include <gtest/gtest.h>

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
#include "engine/render/SpriteRenderer.h"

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

    const DrawList& Build() {
        builder.Build(*camera, list);
        return list;
    }

    Camera* camera = nullptr;
    std::unique_ptr<Material> red, blue;
    DrawListBuilder builder;
    DrawList list;
};

TEST_F(DrawListBuilderTest, VisibleRenderersAreBatchedByShapeAndMaterialInTheOrderTheyAreMet) {
    PlaceShape("Box A", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    PlaceShape("Ball", Renderer::Shape::Sphere, red.get(), {1, 0, 10});
    PlaceShape("Box B", Renderer::Shape::Cube, blue.get(), {-1, 0, 10});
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

TEST_F(DrawListBuilderTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    struct Case {
        const char* name;
        Vector3 at;
        bool drawn;
    };
    const Case cases[] = {
        {"in front", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the side", {100, 0, 10}, false},
        {"beyond the far plane", {0, 0, 2000}, false},
        {"straddling the near plane", {0, 0, 0.2f}, true},
    };
    for (const Case& c : cases) PlaceShape(c.name, Renderer::Shape::Cube, red.get(), c.at);
    Renderer* disabled = PlaceShape("disabled", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    disabled->SetEnabled(false);
    Renderer* hidden = PlaceShape("inactive", Renderer::Shape::Cube, red.get(), {0, 0, 10});
    hidden->GetGameObject().SetActive(false);
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    std::vector<Vector3> drawn;
    for (const ShapeInstance& i : list.batches[0].instances) drawn.push_back(i.model.MultiplyPoint(Vector3::Zero));
    std::vector<Vector3> expected;
    for (const Case& c : cases) {
        if (c.drawn) expected.push_back(c.at);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(DrawListBuilderTest, TheModelCarriesThePoseScaleAndShapeSize) {
    Renderer* r = PlaceShape("Slab", Renderer::Shape::Cube, red.get(), {0, 1, 10});
    r->GetTransform().SetLocalScale({2, 1, 1});
    r->GetTransform().SetEulerAngles({0, 90, 0});
    r->SetSize({1, 0.5f, 3});
    Build();
    ASSERT_EQ(list.InstanceCount(), 1u);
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

TEST_F(DrawListBuilderTest, AWalkerWithinTheShadowDistanceGetsOneShadowAtItsFeet) {
    RenderSettings::Get().SetShadowDistance(50);
    auto walker = [&](const char* name, Vector3 at) {
        GameObject* body = GameObject::Create(name);
        body->GetTransform().SetPosition(at);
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
    EXPECT_NEAR(centre.y, 0.02f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    EXPECT_NEAR(m.MultiplyPoint({0.5f, 0, 0}).x, 0.7f, 1e-5f);  // 1.4 times the radius
    EXPECT_LT(list.shadows[0].color.a, 1);
    EXPECT_EQ(list.DrawCalls(), 3u);  // capsules, spheres, shadows
}

TEST_F(DrawListBuilderTest, SpritesAreNotShapesAndDebugLinesAreCarried) {
    GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    DebugLines::Get().DrawLine({0, 0, 5}, {1, 0, 5}, Color::Green);
    Build();
    EXPECT_TRUE(list.batches.empty());
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].color, Color::Green);
    EXPECT_EQ(list.DrawCalls(), 1u);
}

TEST_F(DrawListBuilderTest, TheListTakesTheCamerasMatricesAndTheFog) {
    auto& settings = RenderSettings::Get();
    settings.SetFog(true);
    settings.SetFogStartDistance(20);
    settings.SetFogEndDistance(90);
    camera->GetTransform().SetPosition({3, 4, 5});
    Build();
    EXPECT_EQ(list.view, camera->WorldToCameraMatrix());
    EXPECT_EQ(list.projection, camera->ProjectionMatrix());
    EXPECT_TRUE(list.fog);
    EXPECT_EQ(list.fogStart, 20);
    EXPECT_EQ(list.fogEnd, 90);
}

}  // namespace

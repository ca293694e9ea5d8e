/*
 * Checks how a camera maps between world, viewport and screen, which boxes it sees, which camera
 * counts as the main one and where its pixel size comes from. Mapping tests share one camera with
 * round numbers, so that the expected values can be worked out by hand. Viewport points run from 0
 * to 1 across the picture, screen points count pixels, and both carry the depth ahead of the
 * camera in z. That depth is what lets a point be mapped back into the world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/data/DocumentLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathAssertions.h"
#include "engine/render/Camera.h"

using namespace engine;

class CameraTest : public EngineTest {
protected:
    // A camera at (0, 1, -10) turned 30 degrees about up, 90 degrees of vertical view, square pixels.
    Camera& MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        // Camera::Main looks for this tag, so the main camera test relies on it.
        go->SetTag("MainCamera");
        go->GetTransform().SetPosition({0, 1, -10});
        go->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
        Camera* camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(90);
        // Twice as wide as high, which gives the aspect of 2 that the expected directions and the
        // edges of view are worked out from.
        camera->SetPixelSize(800, 400);
        return *camera;
    }
};

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
    Camera& camera = MakeCamera();
    // All four points lie in front of the camera, as the mapping divides by the depth.
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, -2, 5), Vector3(-20, 7, 40), Vector3(1, 1, -8)}) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_TRUE(ApproxEqual(camera.ScreenToWorldPoint(screen), world, 1e-3f)) << world.ToString();
        Vector3 viewport = camera.WorldToViewportPoint(world);
        EXPECT_TRUE(ApproxEqual(camera.ViewportToWorldPoint(viewport), world, 1e-3f)) << world.ToString();
        // Going through the viewport must give the same screen point as the direct way.
        EXPECT_TRUE(ApproxEqual(camera.ViewportToScreenPoint(viewport), screen, 1e-3f));
    }
}

TEST_F(CameraTest, ViewportPointsMapToKnownDirections) {
    Camera& camera = MakeCamera();
    // Undoes the turn of the shared camera, so that its right, up and ahead are the world's x, y
    // and z.
    camera.GetTransform().SetRotation(Quaternion::Identity);
    // With 90 degrees of vertical view and an aspect of 2, the top edge rises 1 per unit ahead and the right
    // edge goes 2 to the side.
    struct Case {
        Vector3 viewport;
        Vector3 direction;
    };
    for (const Case& c : {Case{{0.5f, 0.5f, 0}, {0, 0, 1}}, Case{{0.5f, 1, 0}, {0, 1, 1}},
                          Case{{1, 0.5f, 0}, {2, 0, 1}}, Case{{0, 0, 0}, {-2, -1, 1}}}) {
        Ray ray = camera.ViewportPointToRay(c.viewport);
        EXPECT_TRUE(ApproxEqual(ray.direction, c.direction.Normalized())) << c.viewport.ToString();
        // Rays start on the near plane, not at the camera. The direction is left unnormalized here
        // because its z of 1 makes the product end exactly at the near distance ahead.
        Vector3 onNear = camera.GetTransform().Position() + c.direction * camera.NearClipPlane();
        EXPECT_TRUE(ApproxEqual(ray.origin, onNear)) << c.viewport.ToString();
    }
    Ray center = camera.ScreenPointToRay({400, 200, 0});
    EXPECT_TRUE(ApproxEqual(center.direction, Vector3::Forward));
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughTheWorldPointThere) {
    Camera& camera = MakeCamera();
    Vector3 world{4, 2, 12};
    Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(world));
    Vector3 toPoint = world - ray.origin;
    // The cross product of two unit vectors is zero when they are parallel, so the point must lie
    // on the ray's line.
    EXPECT_TRUE(ApproxEqual(Vector3::Cross(ray.direction, toPoint.Normalized()), Vector3::Zero, 1e-4f));
}

TEST_F(CameraTest, ProjectionMatricesAgreeWithTheViewportMapping) {
    Camera& camera = MakeCamera();
    Vector3 world{3, -2, 5};
    // The point goes first into camera space and then through the projection, so the matrices
    // stand in reverse order.
    Vector4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1);
    Vector3 viewport = camera.WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the picture, which is shifted and halved into the
    // viewport's 0 to 1.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, viewport.y, 1e-4f);
    // Before the division w holds the depth ahead of the camera, the same value a viewport point
    // has in z.
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
}

TEST_F(CameraTest, FrustumTestSeesBoxesInsideAndNotBehindOrBeyond) {
    Camera& camera = MakeCamera();
    camera.GetTransform().SetRotation(Quaternion::Identity);
    camera.SetFarClipPlane(100);
    struct Case {
        const char* name;
        Bounds box;
        bool visible;
    };
    // At z 0 the boxes are 10 ahead, where the view reaches 20 to each side and 10 up and down
    // from the camera's height of 1. The left box spans -21 to -19 across the edge at -20 and
    // counts as visible, while 50 to the right and a height of 30 are outside. The far plane lies
    // at z 90.
    for (const Case& c : {Case{"ahead", Bounds({0, 1, 0}, Vector3::One), true},
                          Case{"behind", Bounds({0, 1, -20}, Vector3::One), false},
                          Case{"beyond the far plane", Bounds({0, 1, 200}, Vector3::One), false},
                          Case{"far to the right", Bounds({50, 1, 0}, Vector3::One), false},
                          Case{"straddling the left edge", Bounds({-20, 1, 0}, {2, 1, 1}), true},
                          Case{"above the top edge", Bounds({0, 30, 0}, Vector3::One), false}}) {
        EXPECT_EQ(camera.IsVisible(c.box), c.visible) << c.name;
    }
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    // An enabled camera without the tag must not be taken as a substitute.
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera();
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    // The component itself stays enabled here; an inactive object is enough to rule its camera
    // out.
    main.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, SettingsStayInRange) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(400);
    // The angle is held below 180 degrees, where the tangent of half the view has no finite value.
    EXPECT_EQ(camera.FieldOfView(), 179);
    camera.SetPixelSize(0, -3);
    EXPECT_EQ(camera.PixelWidth(), 1);
    // Both sizes were raised to 1, so the aspect can be worked out without dividing by zero.
    EXPECT_EQ(camera.Aspect(), 1);
    camera.SetAspect(1.5f);
    EXPECT_EQ(camera.Aspect(), 1.5f);
    // Drops the aspect set by hand and takes it from the pixel size again.
    camera.ResetAspect();
    EXPECT_EQ(camera.Aspect(), 1);
}

TEST_F(CameraTest, WithoutASizeOfItsOwnACameraFollowsTheScreen) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The screen's size is read after a frame has run, both here and after the change below.
    Frames(1);
    EXPECT_EQ(camera->PixelWidth(), 1080);
    EXPECT_EQ(camera->PixelHeight(), 1920);
    InputSystem::Get().Injector().SetScreenSize(1920, 1080);
    Frames(1);
    EXPECT_EQ(camera->PixelWidth(), 1920);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080);
    EXPECT_TRUE(ApproxEqual(camera->ScreenToViewportPoint({960, 270, 0}), {0.5f, 0.25f, 0}));
    // A size of its own wins over the screen's at once, and resetting it brings back the screen's
    // without another frame.
    camera->SetPixelSize(100, 50);
    EXPECT_EQ(camera->PixelWidth(), 100);
    camera->ResetPixelSize();
    EXPECT_EQ(camera->PixelHeight(), 1080);
}

TEST_F(CameraTest, ADocumentGivingOneAxisOfItsOwnLeavesTheOtherToTheScreen) {
    // The document sets only the width, so each axis must remember by itself whether it was given;
    // the height stays the screen's 1920.
    auto objects = DocumentLoader::LoadObjects(
        nlohmann::json::parse(R"({"objects": [{"name": "Shot", "components": [{"type": "Camera", "pixelWidth": 800}]}]})"),
        "templates/Shot.json", nullptr);
    ASSERT_EQ(objects.size(), 1u);
    auto* camera = objects[0]->GetComponent<Camera>();
    EXPECT_EQ(camera->PixelWidth(), 800);
    EXPECT_EQ(camera->PixelHeight(), 1920);
}

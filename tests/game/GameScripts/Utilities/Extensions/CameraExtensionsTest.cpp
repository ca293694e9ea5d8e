/*
 * Tests camera helpers for view size, visibility and the pointer ray, and the mapping of world
 * points to a canvas. All tests share one camera with a 90 degree field and 1000 x 500 pixels, so
 * the expected numbers follow from tan 45 = 1 and an aspect of 2. Canvas results are in the
 * canvas's own units and relative to its pivot, not in camera pixels.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Utilities/Extensions/CameraExtensions.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

using engine::Vector3;

class CameraExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("camera");
        camera = object->AddComponent<engine::Camera>();
        camera->SetPixelSize(1000, 500);
        camera->SetFieldOfView(90);
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraExtensionsTest, ViewSizesAndVisibility) {
    // A vertical field of 90 degrees shows 2 x depth vertically; the aspect is 2.
    EXPECT_NEAR(CameraExtensions::CameraWidthInWorldSpace(*camera, 10), 40, 1e-3f);
    // The sign of the depth does not matter for the width.
    EXPECT_NEAR(CameraExtensions::CameraWidthInWorldSpace(*camera, -10), 40, 1e-3f);
    camera->GetTransform().SetPosition({0, 0, 2});
    // The second argument is a z position, not a depth: from z = 2 to 12 the depth is 10, so the
    // view is 2 x 10 = 20 high and 40 wide.
    engine::Vector2 plane = CameraExtensions::GetCameraPlane(*camera, 12);
    EXPECT_NEAR(plane.x, 40, 1e-3f);
    EXPECT_NEAR(plane.y, 20, 1e-3f);

    EXPECT_TRUE(CameraExtensions::FindIfVisibleInMainCamera(*camera, {0, 0, 10}));
    EXPECT_TRUE(CameraExtensions::FindIfVisibleInMainCamera(*camera, camera->ViewportToWorldPoint({1, 1, 5})))
        << "the viewport's edges are in view";
    EXPECT_FALSE(CameraExtensions::FindIfVisibleInMainCamera(*camera, {0, 0, -10}));
    EXPECT_FALSE(CameraExtensions::FindIfVisibleInMainCamera(*camera, {100, 0, 10}));
}

TEST_F(CameraExtensionsTest, PointerRayMeetsAPlaneInFront) {
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});  // looking down
    // This is the middle of the 1000 x 500 view, so the ray follows the camera's axis straight
    // down.
    engine::InputSystem::Get().Injector().SetMousePosition({500, 250});
    // The injected position is taken in by a frame before the helper asks for the pointer.
    Frames(1);
    Vector3 hit{9, 9, 9};
    // The normal comes first and need not have length 1; the point on the plane follows.
    ASSERT_TRUE(CameraExtensions::PointerRayAndPlaneIntersection(*camera, {0, 2, 0}, {0, 0, 0}, hit));
    EXPECT_NEAR(hit.x, 0, 1e-3f);
    EXPECT_NEAR(hit.y, 0, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);

    EXPECT_FALSE(CameraExtensions::PointerRayAndPlaneIntersection(*camera, {0, 1, 0}, {0, 20, 0}, hit))
        << "the plane lies behind the camera";
    // A miss overwrites the earlier hit with zero.
    EXPECT_EQ(hit, Vector3::Zero);
    EXPECT_FALSE(CameraExtensions::PointerRayAndPlaneIntersection(*camera, {1, 0, 0}, {5, 0, 0}, hit))
        << "the ray runs along the plane";
}

TEST_F(CameraExtensionsTest, WorldToCanvasPositionIsRelativeToThePivot) {
    auto* canvasObject = engine::GameObject::Create("canvas");
    auto* canvas = canvasObject->AddComponent<engine::RectTransform>();
    canvas->SetSizeDelta({1080, 1920});
    engine::Vector2 centre = UIExtensions::WorldToCanvasPosition(*canvas, *camera, {0, 0, 10});
    EXPECT_NEAR(centre.x, 0, 1e-2f);
    EXPECT_NEAR(centre.y, 0, 1e-2f);
    engine::Vector2 corner =
        UIExtensions::WorldToCanvasPosition(*canvas, *camera, camera->ViewportToWorldPoint({1, 1, 10}));
    // With the pivot in the middle, the top right corner is half the size away: 1080 / 2 = 540 and
    // 1920 / 2 = 960.
    EXPECT_NEAR(corner.x, 540, 1e-2f);
    EXPECT_NEAR(corner.y, 960, 1e-2f);
    // With the pivot in the bottom left corner the same point is the full size away.
    canvas->SetPivot({0, 0});
    corner = UIExtensions::WorldToCanvasPosition(*canvas, *camera, camera->ViewportToWorldPoint({1, 1, 10}));
    EXPECT_NEAR(corner.x, 1080, 1e-2f);
    EXPECT_NEAR(corner.y, 1920, 1e-2f);
}

/*
 * Checks the agent on the main camera: what it takes at creation, how it hands a priority to the
 * shown virtual camera, how it turns rays and screen points into points on a plane, and how it
 * cuts a blend short. Frames are stepped between a change of priority and its check, because the
 * brain chooses and blends cameras as frames pass. The plane rule is static and is tested without
 * a camera.
 */
#include <vector>

#include "CameraFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/CameraOutline.h"

using engine::Vector3;

class CameraAgentTest : public CameraTest {};

TEST_F(CameraAgentTest, TheCameraAndItsDepthModeAreTakenAtCreation) {
    auto* agent = AddMainCamera(engine::Camera::DepthTextureMode::Depth);
    ASSERT_NE(agent->Camera(), nullptr);
    EXPECT_EQ(agent->Camera()->GetDepthTextureMode(), engine::Camera::DepthTextureMode::Depth);

    auto* outline = agent->GetGameObject().AddComponent<engine::CameraOutline>();
    agent->SetOutliner(outline);
    agent->DisableOutliner();
    EXPECT_FALSE(outline->Enabled());
    agent->EnableOutliner();
    EXPECT_TRUE(outline->Enabled());

    // This object has no camera component, so the agent logs an error with the object's name and
    // stays without a camera. Calls that need one then throw, while setting a priority just
    // reports false.
    auto* bare = engine::GameObject::Create("No Camera")->AddComponent<CameraAgent>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Camera"));
    EXPECT_EQ(bare->Camera(), nullptr);
    EXPECT_THROW(bare->GetScreenCenterRay(), engine::NullReferenceException);
    EXPECT_FALSE(bare->SetCurrentVirtualCameraPriority(4)) << "no brain shows nothing";
}

TEST_F(CameraAgentTest, TheShownCameraTakesThePriorityOnlyOnceTheBrainShowsOne) {
    auto* agent = AddMainCamera();
    EXPECT_FALSE(agent->SetCurrentVirtualCameraPriority(4));
    auto* shown = AddVirtualCamera("Player Camera", VirtualCameraId::Player);
    EXPECT_FALSE(agent->SetCurrentVirtualCameraPriority(4)) << "the brain has not chosen yet";
    Frames(1);
    EXPECT_TRUE(agent->SetCurrentVirtualCameraPriority(3));
    EXPECT_EQ(PriorityOf(shown), 3);
}

TEST_F(CameraAgentTest, PlanePointsFollowTheMirrorRuleBehindTheRay) {
    const engine::Plane ground(Vector3::Up, 0.0f);
    struct Case {
        const char* name;
        engine::Plane plane;
        engine::Ray ray;
        Vector3 expected;
    };
    // A plane behind the ray gives a point mirrored to the front: from height 3 going up, the
    // plane lies 3 units back, so the result is 3 units ahead, at height 6. Up to one unit behind,
    // or with a parallel ray, the result is zero. A plane distance of -2 along the up normal means
    // height 2.
    const std::vector<Case> cases = {
        {"ahead", ground, {{0, 5, 0}, {0, -1, 1}}, {0, 0, 5}},
        {"parallel", ground, {{0, 5, 0}, {1, 0, 0}}, Vector3::Zero},
        {"half a unit behind", ground, {{0, 0.5f, 0}, {0, 1, 0}}, Vector3::Zero},
        {"one unit behind", ground, {{0, 1, 0}, {0, 1, 0}}, Vector3::Zero},
        {"three units behind", ground, {{0, 3, 0}, {0, 1, 0}}, {0, 6, 0}},
        {"raised plane", engine::Plane(Vector3::Up, -2.0f), {{0, 5, 0}, {0, -1, 0}}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraAgent::PlanePoint(c.plane, c.ray), c.expected) << c.name;
    }
}

TEST_F(CameraAgentTest, ScreenPointsMeetTheGroundBelowTheCamera) {
    auto* agent = AddMainCamera();
    engine::Transform& t = agent->GetTransform();
    // Pitched by 90 degrees, the camera looks straight down from height 10, so the middle of the
    // screen meets the ground at (3, 0, 4), which is also the point 10 units ahead.
    t.SetPositionAndRotation({3, 10, 4}, engine::Quaternion::Euler(90, 0, 0));
    engine::Camera* camera = agent->Camera();
    Vector3 centre(camera->PixelWidth() * 0.5f, camera->PixelHeight() * 0.5f, 0);

    EXPECT_EQ(agent->GetGroundPlanePoint(centre), Vector3(3, 0, 4));
    EXPECT_EQ(agent->GetCenterPoint(10), Vector3(3, 0, 4));
    EXPECT_EQ(agent->GetScreenCenterRay().direction, Vector3::Down);
    EXPECT_EQ(agent->GetPlanePoint(engine::Plane(Vector3::Up, -4.0f), centre), Vector3(3, 4, 4));
    // The way back gives the same point only if the screen point carries its depth.
    Vector3 screen = agent->GetWorldToScreenPoint({3, 0, 4});
    EXPECT_EQ(agent->GetScreenToWorldPoint(screen), Vector3(3, 0, 4));
}

TEST_F(CameraAgentTest, FinishingABlendWaitsForItOnceAndEndsItInItsFirstFrame) {
    auto* agent = AddMainCamera();
    manager->Initialize(agent);
    auto* player = AddVirtualCamera("Player Camera", VirtualCameraId::Player);
    auto* quest = AddVirtualCamera("Quest Camera", VirtualCameraId::Quest);
    quest->GetTransform().SetPosition({0, 20, 0});
    player->SetPriority(8);
    quest->SetPriority(4);
    // Lets the brain settle on the player camera, 8 against 4, so that no earlier blend is picked
    // up by the wait below.
    Frames(2);
    ASSERT_FALSE(brain->IsBlending());

    // The count before any call is the baseline: one more while waiting, and the same again once
    // the wait has ended.
    std::size_t routines = engine::World::Get().Routines().Count();
    agent->FinishBlendInstantly();
    agent->FinishBlendInstantly();
    EXPECT_EQ(engine::World::Get().Routines().Count(), routines + 1) << "the second call replaces the first";
    Frames(3);
    EXPECT_TRUE(agent->IsFinishingBlend()) << "still waiting: no blend yet";

    manager->SelectVirtualCamera(VirtualCameraId::Quest);
    Frames(1);
    ASSERT_TRUE(brain->IsBlending()) << "the default blend takes 2 s";
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(agent->IsFinishingBlend());
    EXPECT_EQ(engine::World::Get().Routines().Count(), routines);
    // The camera stands at the quest camera's place, so the blend was completed and not merely
    // dropped.
    EXPECT_EQ(agent->GetTransform().Position(), quest->CameraRig()->GetTransform().Position());
}

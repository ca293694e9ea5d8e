/*
 * Tests a single virtual camera: its timed distance change, its snap to a target and the rig parts
 * it relies on. SetUp starts the composer at distance 10, which is the value the expectations
 * count from. Distance changes run as tweens over frames, so a test starts one, steps some frames
 * and reads the composer, and a new change or a snap has to stop the one still running.
 */
#include "CameraFixture.h"
#include "engine/core/Transform.h"
#include "engine/events/Exceptions.h"
#include "engine/rig/DollyPath.h"
#include "engine/tween/Tweens.h"

class VirtualCameraTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        camera = AddVirtualCamera("Player Camera", VirtualCameraId::Player);
        camera->CameraRig()->Composer()->SetCameraDistance(10);
    }

    VirtualCamera* camera = nullptr;
};

TEST_F(VirtualCameraTest, ADistanceChangeEndsAfterThreeTenthsOfASecondWhateverTheDuration) {
    camera->SetCameraDistance(12, 5);
    // At 60 frames a second, 0.3 s is 18 frames: 9 are about half way, and the 10 that follow go
    // just past the end.
    Frames(9);
    float midway = DistanceOf(camera);
    EXPECT_GT(midway, 10.0f);
    EXPECT_LT(midway, 12.0f);
    Frames(10);
    EXPECT_EQ(DistanceOf(camera), 12.0f) << "reached after 0.3 s, not after 5 s";
    EXPECT_FALSE(engine::Tweens::IsTweening(camera));
}

TEST_F(VirtualCameraTest, ANewDistanceStopsTheRunningChangeWhereItIs) {
    camera->SetCameraDistance(30, 1);
    Frames(9);
    float stopped = DistanceOf(camera);

    camera->SetCameraDistance(12, 1);
    // Read before any frame passes: starting a new change must not make the distance jump.
    EXPECT_EQ(DistanceOf(camera), stopped);
    Frames(1);
    EXPECT_LT(DistanceOf(camera), stopped) << "heads for 12 from where the first change stopped";
    // Longer than either change could run, so a first tween left alive would have pulled the
    // distance away from 12.
    Frames(30);
    EXPECT_EQ(DistanceOf(camera), 12.0f) << "the first change writes nothing more";

    camera->SetCameraDistance(30, 1);
    Frames(5);
    camera->SetCameraDistance(12, 0);
    EXPECT_EQ(DistanceOf(camera), 12.0f) << "no duration sets it at once";
    // The change towards 30 was still running when the distance was set directly; these frames
    // show that it was stopped too.
    Frames(30);
    EXPECT_EQ(DistanceOf(camera), 12.0f);
}

TEST_F(VirtualCameraTest, SnappingPlacesTheCameraAtItsTargetAndStopsTheDistanceChange) {
    auto* rig = camera->CameraRig();
    // Strong damping makes the rig lag behind its target, without which a snap could not be told
    // from normal following.
    rig->Composer()->SetDamping(5);
    std::uint64_t recency = rig->Recency();
    camera->SetCameraDistance(20, 1);
    camera->SnapToTarget();
    EXPECT_EQ(rig->Recency(), recency) << "without a target the rig camera is left alone";
    Frames(5);
    EXPECT_GT(DistanceOf(camera), 10.0f) << "and the distance change goes on";

    auto* target = engine::GameObject::Create("Target");
    camera->SetTarget(&target->GetTransform());
    EXPECT_EQ(rig->Follow(), &target->GetTransform());
    Frames(1);
    // Moved only after a frame at the old place, so the rig has a position to lag from.
    target->GetTransform().SetPosition({50, 0, 0});
    Frames(1);
    ASSERT_LT(rig->GetTransform().Position().x, 40.0f) << "damping keeps it behind";

    camera->SnapToTarget();
    float distance = DistanceOf(camera);
    EXPECT_NE(rig->Recency(), recency);
    Frames(1);
    // The camera sits behind its target, back along its own view direction by the current
    // distance.
    engine::Vector3 expected = engine::Vector3(50, 0, 0) - rig->GetTransform().Forward() * distance;
    EXPECT_EQ(rig->GetTransform().Position(), expected);
    Frames(30);
    EXPECT_EQ(DistanceOf(camera), distance) << "the snap stops the change where it was";
}

TEST_F(VirtualCameraTest, PathPositionAndDistanceNeedTheirRigParts) {
    EXPECT_THROW(camera->SetPathPosition(1.5f), engine::NullReferenceException);
    auto* dolly = camera->GetGameObject().AddComponent<engine::DollyPath>();
    // Works once the path component exists, even though it was added after the camera, so the part
    // is not fixed at creation.
    camera->SetPathPosition(1.5f);
    EXPECT_EQ(dolly->PathPosition(), 1.5f);

    auto* bare = engine::GameObject::Create("Bare");
    auto* rig = bare->AddComponent<engine::RigCamera>();
    auto* withoutComposer = bare->AddComponent<VirtualCamera>();
    // This camera is never injected, so registering it at its first frame would only add an error.
    withoutComposer->SetAutoRegister(false);
    EXPECT_THROW(withoutComposer->SetPriority(8), engine::NullReferenceException) << "no rig camera yet";
    withoutComposer->SetCameraRig(rig);
    withoutComposer->SetPriority(8);
    EXPECT_EQ(rig->Priority(), 8);
    // The rig camera is there but has no composer, and a duration of 0 does not get round that
    // need.
    EXPECT_THROW(withoutComposer->SetCameraDistance(12, 0), engine::NullReferenceException);
}

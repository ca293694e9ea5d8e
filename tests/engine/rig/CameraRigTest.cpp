/*
 * Runs a camera brain that picks one virtual camera by priority and recency and carries its pose
 * over to the real camera. Tests create virtual cameras, run frames so that the brain takes up the
 * change, and read the result from the brain's transform. A change of camera goes through a custom
 * blend if one matches, otherwise through the default set in SetUp. The position composer and the
 * dolly path move the virtual camera itself, and the brain then shows where it ended up.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/math/MathAssertions.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/RigCamera.h"

using namespace engine;

class CameraRigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // A linear blend of 1 s makes its weight equal to the seconds passed: 30 frames of 1/60 s
        // give 0.5.
        brain->SetDefaultBlend({CameraBlendDefinition::Style::Linear, 1});
    }
    // Cameras made without a priority tie at 10, which leaves the choice to recency.
    RigCamera* MakeVirtual(const char* name, const Vector3& position, int priority = 10) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(position);
        auto* vcam = go->AddComponent<RigCamera>();
        vcam->SetPriority(priority);
        return vcam;
    }
    // This is the position of the object that carries the real camera, which during a blend
    // differs from that of either virtual camera.
    Vector3 Shown() const { return brain->GetTransform().Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, ShowsTheHighestPriorityAndAmongEqualsTheMostRecent) {
    RigCamera* a = MakeVirtual("A", {0, 0, 0}, 10);
    RigCamera* b = MakeVirtual("B", {5, 0, 0}, 10);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "enabled last";
    // Setting the priority it already has still counts as the most recent change, so this must not
    // be skipped as a no-op.
    a->SetPriority(10);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "priority set last";
    // Switching the object off and on again makes b the most recent among equals.
    b->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "enabled again last";
    a->SetPriority(11);
    // b is changed last, so recency alone would pick it. a wins because 11 beats 4.
    b->SetPriority(4);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "higher priority";
    a->SetEnabled(false);
    Frames(1);
    // b has the lower priority but is the only enabled camera left. Once it is disabled too, the
    // brain reports null.
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "the only live one";
    b->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraRigTest, TheFirstCameraIsShownAtOnce) {
    RigCamera* a = MakeVirtual("A", {3, 4, 5});
    a->SetFieldOfView(40);
    Frames(1);
    // There is no earlier camera to blend from, so the default blend of 1 s is not used.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(ApproxEqual(Shown(), {3, 4, 5}));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
}

TEST_F(CameraRigTest, ABlendProgressesOnUnscaledTimeWhileTheWorldIsPaused) {
    RigCamera* a = MakeVirtual("A", {0, 0, 0}, 10);
    Frames(1);
    Time::SetTimeScale(0);
    RigCamera* b = MakeVirtual("B", {10, 0, 0}, 20);
    Frames(1);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(brain->ActiveBlend()->fromName, "A");
    // The frame that starts the blend shows progress 0, so the view is still at A.
    EXPECT_TRUE(ApproxEqual(Shown(), {0, 0, 0}));
    // Half of the 1 s blend passes in 30 frames, although scaled time stands still, and the view
    // is halfway from 0 to 10. The next 30 complete it.
    Frames(30);
    EXPECT_NEAR(brain->ActiveBlend()->Progress(), 0.5f, 1e-4f);
    EXPECT_TRUE(ApproxEqual(Shown(), {5, 0, 0}, 1e-3f));
    Frames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(ApproxEqual(Shown(), {10, 0, 0}));
    (void)a;
}

TEST_F(CameraRigTest, ClearingTheActiveBlendEndsItAtOnce) {
    MakeVirtual("A", {0, 0, 0}, 10);
    Frames(1);
    MakeVirtual("B", {10, 0, 0}, 20);
    Frames(10);
    ASSERT_TRUE(brain->IsBlending());
    brain->SetActiveBlend(nullptr);
    EXPECT_FALSE(brain->IsBlending());
    // The view is already at B without another frame, so clearing the blend must also move the
    // camera.
    EXPECT_TRUE(ApproxEqual(Shown(), {10, 0, 0}));
}

TEST_F(CameraRigTest, ACustomBlendIsChosenOverTheDefault) {
    // A cut of 0 s replaces the default for this pair, and B is shown in the first frame.
    brain->SetCustomBlends({{"A", "B", {CameraBlendDefinition::Style::Cut, 0}}});
    MakeVirtual("A", {0, 0, 0}, 10);
    Frames(1);
    MakeVirtual("B", {10, 0, 0}, 20);
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(ApproxEqual(Shown(), {10, 0, 0}));
}

TEST_F(CameraRigTest, BlendLookupPrefersExactNamesThenWildcards) {
    using Style = CameraBlendDefinition::Style;
    // The exact pair stands behind two wildcard entries that also match it, so taking the first
    // match in list order would give 3 s instead of 5.
    brain->SetCustomBlends({{"*", "Quest", {Style::Linear, 3}},
                            {"Player", "*", {Style::Linear, 4}},
                            {"Player", "Quest", {Style::EaseInOut, 5}},
                            {"*", "*", {Style::Linear, 6}}});
    struct Case {
        const char* from;
        const char* to;
        float time;
    };
    // Map to Quest matches on the target name and Player to Map on the source name. Map to Area
    // gets 1 s from the default, not 6 s from the entry with two wildcards.
    for (const Case& c : {Case{"Player", "Quest", 5}, Case{"Map", "Quest", 3}, Case{"Player", "Map", 4},
                          Case{"Map", "Area", 1}}) {
        EXPECT_EQ(brain->FindBlend(c.from, c.to).time, c.time) << c.from << " -> " << c.to;
    }
    ASSERT_EQ(brain->CustomBlendCount(), 4);
    EXPECT_EQ(brain->GetCustomBlend(1).from, "Player");
    // Valid indices run from 0 to 3, so the count itself is already out of range.
    EXPECT_THROW(brain->GetCustomBlend(4), ArgumentOutOfRangeException);
}

TEST_F(CameraRigTest, EaseInOutMovesSlowlyAtTheEnds) {
    CameraBlendDefinition ease{CameraBlendDefinition::Style::EaseInOut, 1};
    EXPECT_LT(ease.Weight(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(ease.Weight(0.5f), 0.5f);
    EXPECT_GT(ease.Weight(0.9f), 0.9f);
    // A time beyond the duration is held at full weight.
    EXPECT_FLOAT_EQ(ease.Weight(2), 1);
}

TEST_F(CameraRigTest, ThePositionComposerKeepsTheCameraDistanceBehindTheTarget) {
    GameObject* target = GameObject::Create("Spy");
    target->GetTransform().SetPosition({2, 0, 2});
    RigCamera* vcam = MakeVirtual("Player", Vector3::Zero);
    vcam->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down
    vcam->SetFollow(&target->GetTransform());
    auto* composer = vcam->GetGameObject().AddComponent<PositionComposer>();
    composer->SetCameraDistance(12);
    composer->SetDamping(1);
    Frames(1);
    // Looking straight down, 12 units behind the target means 12 units above it. The first
    // placement is immediate even though damping is set.
    EXPECT_TRUE(ApproxEqual(Shown(), {2, 12, 2}));

    // Damped: after the damping time 1% of the way is left.
    target->GetTransform().SetPosition({102, 0, 2});
    // 60 frames are the 1 s damping time. The target moved by 100, so 1 is left and x is 101.
    Frames(60);
    EXPECT_TRUE(ApproxEqual(Shown(), {101, 12, 2}, 1e-2f));

    // Enabling again places it at its target at once.
    target->GetTransform().SetPosition({-50, 0, 0});
    vcam->SetEnabled(false);
    vcam->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(ApproxEqual(vcam->GetTransform().Position(), {-50, 12, 0}));
}

TEST_F(CameraRigTest, ADollyCameraRidesItsPathAndLooksAtItsTarget) {
    GameObject* target = GameObject::Create("Map centre");
    RigCamera* vcam = MakeVirtual("Map", Vector3::Zero);
    vcam->SetFollow(&target->GetTransform());
    auto* dolly = vcam->GetGameObject().AddComponent<DollyPath>();
    dolly->SetPoints({{0, 10, -10}, {10, 10, -10}, {10, 10, 0}});
    dolly->SetPathPosition(1.5f);
    Frames(1);
    // Path position 1.5 lies midway between points 1 and 2, counted from 0, so z is -5. The view
    // direction is the target at the origin minus that position.
    EXPECT_TRUE(ApproxEqual(Shown(), {10, 10, -5}));
    EXPECT_TRUE(ApproxEqual(brain->GetTransform().Forward(), Vector3(-10, -10, 5).Normalized()));
    // A position past the last point stops at that point.
    dolly->SetPathPosition(7);
    Frames(1);
    EXPECT_TRUE(ApproxEqual(Shown(), {10, 10, 0}));
}

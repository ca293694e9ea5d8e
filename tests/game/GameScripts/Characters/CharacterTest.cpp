/*
 * Calls a character's public operations, steps the engine by frames and reads the outcome from the
 * real modules, animator and renderer. Frame counts stand for time at 60 per second, so 30 frames
 * are half a second. State, mode and triggers change within the call and are often checked before
 * a frame runs, while path travel, hits and material flashes need frames to pass. Tests that
 * follow a path rely on the fixture's ground, and a switch between path and direct control must
 * leave just one of the two movement modules enabled.
 */
#include <memory>
#include <vector>

#include "CharacterFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/math/Quaternion.h"
#include "game/GameScripts/Utilities/Extensions/VectorExtensions.h"

using engine::Vector3;
using Mode = Character::MovementType;

TEST_F(CharacterTest, ACreatedCharacterStandsIdleUnderDirectControl) {
    NPC* c = Make("walker", {0, 0, 0});
    EXPECT_EQ(c->CurrentState(), Character::State::Idle);
    EXPECT_EQ(c->CurrentMovementType(), Mode::CharacterController);
    EXPECT_FALSE(AgentOf(c).Enabled());
    EXPECT_TRUE(ControllerOf(c).Enabled());
    EXPECT_FALSE(ControllerOf(c).DetectCollisions());
    // Still set because no frame has run in which the animator could consume it.
    EXPECT_TRUE(AnimatorOf(c).IsTriggerSet("Idle"));
}

TEST_F(CharacterTest, EachMoveLeavesItsModuleActiveWhateverTheModeBefore) {
    struct Case {
        const char* name;
        bool startOnPath;
        void (*operation)(Character*);
        Mode mode;
        Character::State state;
    };
    // A teleport ends in direct control but keeps the state it found: Run after a path, Idle when
    // the character was standing. The other operations lead to Run from either mode.
    const Case cases[] = {
        {"a direct move after a path", true, [](Character* c) { c->Move(Vector3::Forward); }, Mode::CharacterController,
         Character::State::Run},
        {"a direct move under direct control", false, [](Character* c) { c->Move(Vector3::Forward); },
         Mode::CharacterController, Character::State::Run},
        {"a path under direct control", false, [](Character* c) { c->MoveTo({10, 0, 0}); }, Mode::NavMeshAgent,
         Character::State::Run},
        {"a teleport after a path", true, [](Character* c) { c->Teleport({3, 0, 3}); }, Mode::CharacterController,
         Character::State::Run},
        {"a teleport under direct control", false, [](Character* c) { c->Teleport({3, 0, 3}); },
         Mode::CharacterController, Character::State::Idle},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NPC* c = Make("walker", {0, 0, 0});
        if (test.startOnPath) c->MoveTo({-10, 0, 0});
        // Lets the path begin, so the operation interrupts a journey of 10 units that is still
        // under way.
        Frames(1);
        test.operation(c);
        EXPECT_EQ(c->CurrentMovementType(), test.mode);
        EXPECT_EQ(c->CurrentState(), test.state);
        bool onPath = test.mode == Mode::NavMeshAgent;
        EXPECT_EQ(AgentOf(c).Enabled(), onPath);
        EXPECT_EQ(ControllerOf(c).Enabled(), !onPath);
        if (!onPath) {
            EXPECT_FALSE(AgentOf(c).HasPath()) << "switching to direct control drops the path";
        }
        engine::Object::Destroy(&c->GetGameObject());
        Frames(1);
    }
}

TEST_F(CharacterTest, ADirectMoveRunsAtTheControllerSpeedAndSetsRunOnlyOnTheChange) {
    NPC* c = Make("walker", {0, 0, 0});
    c->MoveTo({-10, 0, 0});
    Frames(1);
    c->Move(Vector3::Forward);
    EXPECT_FALSE(AgentOf(c).Enabled());
    EXPECT_NEAR(c->CurrentSpeed(), 5, 0.01f);
    EXPECT_NEAR(c->Speed(), 5, 1e-6f);
    // Clears what the earlier moves set, so a trigger found after the next call could only come
    // from that call.
    AnimatorOf(c).ResetTrigger("Run");
    c->Move(Vector3::Forward);
    EXPECT_FALSE(AnimatorOf(c).IsTriggerSet("Run")) << "a move while running sets no trigger";
}

TEST_F(CharacterTest, SetSpeedReachesBothModulesSoASwitchKeepsIt) {
    NPC* c = Make("walker", {0, 0, 0});
    c->SetSpeed(2.5f);
    EXPECT_EQ(c->Speed(), 2.5f);
    // The speed was set under direct control; this switch to the agent shows that the path module
    // received it too.
    c->MoveTo({10, 0, 0});
    EXPECT_EQ(c->Speed(), 2.5f);
    Frames(30);
    EXPECT_NEAR(c->CurrentSpeed(), 2.5f, 0.01f);
    // 2.5 units per second for half a second is 1.25 units. The tolerance is little more than one
    // frame of travel, so the agent must reach full speed almost at once.
    EXPECT_NEAR(At(c).x, 2.5f * 30 / 60.0f, 0.05f);
}

TEST_F(CharacterTest, TheRadiusIsTheLargerOfTheTwoModules) {
    NPC* c = Make("walker", {0, 0, 0});
    EXPECT_EQ(c->Radius(), 0.4f);
    // Only the agent changes, from 0.3 to 0.7, so the larger value must be worked out on each call
    // and not kept from startup.
    AgentOf(c).SetRadius(0.7f);
    EXPECT_EQ(c->Radius(), 0.7f);
}

TEST_F(CharacterTest, AnArrivalCallsEachCallbackOnceWhileRunningAndThenStops) {
    NPC* c = Make("walker", {0, 0, 0});
    std::vector<Character::State> seen;
    // Both calls name the same target, and the second must not drop the first one's callback. Each
    // callback records the state it sees, which shows that stopping comes after the callbacks.
    c->MoveTo({3, 0, 0}, [&] { seen.push_back(c->CurrentState()); });
    c->MoveTo({3, 0, 0}, [&] { seen.push_back(c->CurrentState()); });
    int reached = 0;
    // A lasting subscriber beside the two one-shot ones; it is the single handler still counted
    // after the arrival.
    c->NavMeshAgentMovement()->OnTargetReached.Subscribe([&] { ++reached; });
    Frames(120);
    EXPECT_EQ(reached, 1) << "raised once, then the character stopped";
    EXPECT_EQ(seen, (std::vector<Character::State>{Character::State::Run, Character::State::Run}));
    EXPECT_EQ(c->CurrentState(), Character::State::Idle);
    EXPECT_TRUE(AnimatorOf(c).IsTriggerSet("Idle") || AnimatorOf(c).CurrentStateName() == "Idle");
    EXPECT_EQ(c->NavMeshAgentMovement()->OnTargetReached.Count(), 1u) << "the one-shot handlers removed themselves";
    // A second journey shows that the used callbacks stay gone: the list keeps its two entries.
    c->MoveTo({-3, 0, 0});
    Frames(120);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CharacterTest, ADestinationFarOffTheMeshIsLoggedAndNearOneIsTaken) {
    NPC* c = Make("walker", {0, 0, 0});
    c->MoveTo({100, 0, 0});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // The ground ends at x = 20, so a target at 100 is pulled back to the edge of the mesh, a
    // little inside it because of the agent's radius.
    EXPECT_NEAR(AgentOf(c).Destination().x, 19.5f, 0.5f);
    c->MoveTo({5000, 0, 0});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "walker CharacterNavMeshAgentMovement: Could not find a valid point on NavMesh near target "
                             "position."));
    // The failed search does not stop the character, so a caller cannot tell failure from the
    // state.
    EXPECT_EQ(c->CurrentState(), Character::State::Run);
}

TEST_F(CharacterTest, LookAtTurnsAShareOfTheWayAndIgnoresAZeroDirection) {
    NPC* c = Make("walker", {0, 0, 0});
    CharacterControllerMovement& direct = *c->CharacterControllerMovement();
    // A zero vector gives no direction to face, so the rotation must stay exactly as it was.
    direct.LookAt(Vector3::Zero);
    EXPECT_EQ(c->GetTransform().Rotation(), engine::Quaternion::Identity);
    direct.LookAt(Vector3::Right);
    float first = Vector3::Angle(c->GetTransform().Forward(), Vector3::Right);
    // The turn starts 90 degrees away, so these bounds ask one call to cover between 5 and 30
    // degrees of it.
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 85);
    // Each call covers a share of what is left, so the angle shrinks towards zero over many calls
    // instead of closing in one.
    for (int i = 0; i < 40; ++i) direct.LookAt(Vector3::Right);
    EXPECT_LT(Vector3::Angle(c->GetTransform().Forward(), Vector3::Right), 0.5f);
    direct.LookAtNow(Vector3::Back);
    EXPECT_LT(Vector3::Angle(c->GetTransform().Forward(), Vector3::Back), 0.01f);
}

// The follower starts beyond 3 x minDistance and, once moving, keeps going until it is closer than minDistance.
TEST_F(CharacterTest, TheFollowerMovesWithHysteresis) {
    auto* f = Make<Follower>("follower", {0, 0, 0});
    // At speed 1 a frame covers about 0.017 units, fine enough to sample the band between 0.1 and
    // 0.3 several times.
    f->SetSpeed(1);
    // Shared with the routine through the lambda's copy of the pointer, so the test can move the
    // target while the routine runs.
    auto target = std::make_shared<Vector3>(0, 0, 0.2f);
    int moves = 0;
    f->StartRoutine(f->MoveCloseAndStop([target] { return *target; }, 0.1f, [&] { ++moves; }));
    Frames(30);
    EXPECT_EQ(moves, 0) << "0.2 away is inside the band: it does not start";
    EXPECT_EQ(f->CurrentState(), Character::State::Idle);

    *target = {0, 0, 0.31f};
    int startedAt = -1;
    std::vector<float> runningDistances;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        // The height is dropped because the target lies at y = 0 and only the distance along the
        // ground matters.
        float distance = Vector3::Distance(VectorExtensions::SetY(At(f), 0), *target);
        if (f->CurrentState() == Character::State::Run) {
            if (startedAt < 0) startedAt = frame;
            runningDistances.push_back(distance);
        } else if (startedAt >= 0) {
            // Leaves the loop at the first stop after a start; idle frames before the start are
            // let pass.
            break;
        }
    }
    ASSERT_GE(startedAt, 0) << "0.31 away it starts";
    EXPECT_LT(startedAt, 20);
    ASSERT_FALSE(runningDistances.empty());
    // Starting at 0.31 and stopping as soon as it fell below 0.3 would leave a last distance near
    // 0.3 and fail here.
    EXPECT_LT(runningDistances.back(), 0.15f) << "it ran through the band down towards 0.1";
    EXPECT_EQ(f->CurrentState(), Character::State::Idle);
    EXPECT_GT(moves, 0);
}

TEST_F(CharacterTest, MoveCloseCallsTheStopCallbackInsteadOfStopping) {
    auto* f = Make<Follower>("follower", {0, 0, 0});
    auto target = std::make_shared<Vector3>(0, 0, 2);
    int stops = 0;
    f->StartRoutine(f->MoveClose([target] { return *target; }, 0.5f, [&] { ++stops; }));
    Frames(120);
    EXPECT_GT(stops, 1) << "called on every frame it stays close";
    // The callback takes the place of the stop, so a caller that wants the character idle has to
    // stop it there.
    EXPECT_EQ(f->CurrentState(), Character::State::Run);
    EXPECT_LT(Vector3::Distance(At(f), *target), 1.5f);
}

TEST_F(CharacterTest, TheSpeedParameterFollowsTheRunUnclampedAndKeepsItsValueOtherwise) {
    NPC* c = Make("walker", {0, 0, 0});
    c->View()->SetRunAtSpeed(3);
    for (int i = 0; i < 5; ++i) {
        // Repeated before every frame, because a direct move has to be asked for anew each time.
        c->Move(Vector3::Forward);
        Frames(1);
    }
    float running = AnimatorOf(c).GetFloat("Speed");
    // The parameter is the speed divided by the run-at speed, 5 / 3 or about 1.67; a clamped one
    // would read 1.
    EXPECT_NEAR(running, 5.0f / 3.0f, 0.01f);
    c->TryStop();
    Frames(5);
    EXPECT_EQ(AnimatorOf(c).GetFloat("Speed"), running);
}

TEST_F(CharacterTest, ATriggerResetsTheOtherFive) {
    NPC* c = Make("walker", {0, 0, 0});
    CharacterView& view = *c->View();
    // No frame runs between these calls, so the animator cannot consume a trigger and hide one
    // that was left set.
    view.PlayRun();
    view.PlayDance();
    view.PlayArrest();
    view.PlayWave();
    int set = 0;
    for (const char* name : {"Idle", "Run", "Dance", "Wave", "Arrest", "Attack"}) set += AnimatorOf(c).IsTriggerSet(name);
    EXPECT_EQ(set, 1);
    EXPECT_TRUE(AnimatorOf(c).IsTriggerSet("Wave"));
}

TEST_F(CharacterTest, OneHitEventDealsOneHitToTheLatestPunch) {
    NPC* c = Make("fighter", {0, 0, 0});
    std::vector<int> hits;
    c->PlayPunch([&] { hits.push_back(1); });
    // Called before the first punch reaches its hit, so only one callback is waiting when the
    // event fires at 0.3 s.
    c->PlayPunch([&] { hits.push_back(2); });
    EXPECT_EQ(c->CurrentState(), Character::State::Fight);
    Frames(60);
    EXPECT_EQ(hits, std::vector<int>{2}) << "the second call replaced the first";
    EXPECT_FALSE(c->View()->IsHitPending());
    EXPECT_EQ(c->CurrentState(), Character::State::Fight) << "until the next move or stop";

    // The state is still Fight from the earlier punches, and a new punch must work from there
    // without a stop in between.
    c->PlayPunch([&] { hits.push_back(3); });
    Frames(60);
    EXPECT_EQ(hits, (std::vector<int>{2, 3}));
}

TEST_F(CharacterTest, APendingHitEndsWithTheView) {
    NPC* c = Make("fighter", {0, 0, 0});
    int hits = 0;
    c->PlayPunch([&] { ++hits; });
    // Fetched while the view still exists. It lives on the model's object, so it outlasts the view
    // component destroyed next.
    CharacterAnimationsHandler* handler = c->View()->GetAnimator()->GetComponent<CharacterAnimationsHandler>();
    engine::Object::Destroy(c->View());
    Frames(1);
    // Raised by hand, since only one frame has passed and the clip has not reached its event. The
    // callback must have gone with the view.
    handler->OnHit();
    EXPECT_EQ(hits, 0);
}

TEST_F(CharacterTest, TheRecruitedFlashPeaksAndSettlesOnTheRecruitedMaterial) {
    NPC* c = Make("walker", {0, 0, 0});
    engine::Renderer& model = ModelOf(c);
    c->View()->SetRecruitedMaterialAnimated();
    // 3 frames are 0.05 s, half of the 0.1 s rise, so the emission must lie between its start and
    // the peak of 65.
    Frames(3);
    float rising = model.SharedMaterial()->GetFloat(CharacterView::Emission());
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 65);
    EXPECT_EQ(original.GetFloat(CharacterView::Emission()), 0) << "the shared material is never touched";
    Frames(4);  // past 0.1 s: the peak on a copy of the recruited material
    EXPECT_EQ(model.SharedMaterial()->GetColor(), recruited.GetColor());
    float settling = model.SharedMaterial()->GetFloat(CharacterView::Emission());
    EXPECT_GT(settling, 1);
    EXPECT_LE(settling, 65);
    Frames(15);
    // Compares addresses, not values: the flash must hand back the shared material itself and drop
    // its copy.
    EXPECT_EQ(model.SharedMaterial(), &recruited);
    EXPECT_FALSE(model.HasOwnMaterial());
    EXPECT_EQ(recruited.GetFloat(CharacterView::Emission()), 1);
}

TEST_F(CharacterTest, TheOriginalFlashReplacesARunningOneAndEndsOnTheNormalMaterial) {
    NPC* c = Make("walker", {0, 0, 0});
    engine::Renderer& model = ModelOf(c);
    c->View()->SetRecruitedMaterialAnimated();
    // 8 frames are past the first flash's peak but before its end, so the second one interrupts it
    // while it is still settling.
    Frames(8);
    c->View()->SetOriginalMaterialAnimated();
    Frames(4);  // past 0.05 s: the normal material, falling from 10
    ASSERT_TRUE(model.HasOwnMaterial());
    float falling = model.SharedMaterial()->GetFloat(CharacterView::Emission());
    EXPECT_GE(falling, 0);
    EXPECT_LT(falling, 10);
    // 32 frames have passed since the first flash began, longer than it needs to finish. Had it
    // kept running, it would have put the recruited material back.
    Frames(20);
    EXPECT_EQ(model.SharedMaterial(), &original);
    EXPECT_FALSE(model.HasOwnMaterial());
}

TEST_F(CharacterTest, AMissingPartIsLoggedWithWhereItWasNeeded) {
    auto* root = engine::GameObject::Create("unwired");
    root->SetActive(false);
    auto* c = root->AddComponent<NPC>();
    // Activation runs the initialization, which reports the missing part with the object's name
    // and does not throw.
    root->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Character::Initialize on 'unwired': no controller movement is set."));
    // The first use of the missing module is what throws, so a badly wired character fails where
    // it is used.
    EXPECT_THROW(c->Move(Vector3::Forward), engine::NullReferenceException);
    Frames(2);
    EXPECT_TRUE(root->ActiveSelf()) << "the game goes on";
}

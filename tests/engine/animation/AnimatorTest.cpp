/*
 * Plays small state machines on an Animator one frame at a time and checks the state, triggers,
 * events, root motion and canvas group alpha that result. The fixture builds a fresh object with
 * the same three-state machine for each test; the later tests load theirs from JSON or build one
 * in place. A test sets triggers or properties first and then calls Frames, because transitions
 * and motion take effect only when a frame runs. The expected values count frames of 1/60 s, and
 * the frame that takes a transition already advances the new state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorMoveReceiver.h"
#include "engine/data/Cloning.h"
#include "engine/data/DocumentLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/MathAssertions.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

struct HitReceiver : Behaviour {
    int hits = 0;
    void OnHit() { ++hits; }
};

// Stands in for a script that takes over root motion. While apply is false it only adds up the
// deltas, so the object stays put and seen holds the distance it would have moved.
struct MoveReceiver : Behaviour, IAnimatorMoveReceiver {
    Vector3 seen;
    bool apply = false;
    void OnAnimatorMove() override {
        auto* animator = GetComponent<Animator>();
        seen += animator->DeltaPosition();
        // The built-in motion runs only when the receiver asks for it here. Without this call the
        // frame's delta is dropped as far as the transform is concerned.
        if (apply) animator->ApplyBuiltinRootMotion();
    }
};

// The initializer runs during static initialization, before any test body, so the type name and
// the operation are known when a document is loaded or an event fires. The bool exists only to
// give the lambda a place to run.
const bool registered = [] {
    TypeRegistry::Register<HitReceiver>("TestHitReceiver", "Behaviour");
    // Events store the operation as text, so the string here must match the "OnHit" used in the
    // state machines below.
    TypeRegistry::RegisterOperation<HitReceiver>("TestHitReceiver", "OnHit", &HitReceiver::OnHit);
    return true;
}();

// Idle loops; "Attack" (0.5 s, hit at 0.2 s) returns to Idle; "Run" loops and moves the root 3 per second.
AnimatorStateMachine Character() {
    AnimatorStateMachine m;
    m.defaultState = "Idle";
    // The fields are positional: name, length, loop, next state, root motion per second, events,
    // transitions, alpha curve. Reordering the struct would silently shift or break these rows.
    m.states = {{"Idle", 1, true, "", {}, {}, {{"Attack", "Attack"}}, {}},
                {"Attack", 0.5f, false, "Idle", {}, {{0.2f, "OnHit"}}, {}, {}},
                {"Run", 1, true, "", {0, 0, 3}, {}, {}, {}}};
    // These can be taken from whatever state is playing, and their order matters: with both
    // triggers set, Run is taken before Idle. Attack is not listed, so it can start only from
    // Idle.
    m.anyStateTransitions = {{"Run", "Run"}, {"Idle", "Idle"}};
    return m;
}

}  // namespace

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before an object is created.
        EngineTest::SetUp();
        (void)registered;
        object = GameObject::Create("Spy");
        animator = object->AddComponent<Animator>();
        animator->SetStateMachine(Character());
    }
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

// A parameter can be written by name and read by hash, or the other way round, and reaches the
// same value. Reading one that was never set gives 0 rather than failing.
TEST_F(AnimatorTest, ParametersByNameAndHashAreTheSame) {
    int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(Animator::StringToHash("Speed"), speed);
    EXPECT_NE(Animator::StringToHash("Run"), speed);
    animator->SetFloat("Speed", 1.5f);
    animator->SetInteger("Level", 3);
    animator->SetBool(Animator::StringToHash("Grounded"), true);
    EXPECT_EQ(animator->GetFloat(speed), 1.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Level")), 3);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->GetFloat("Unknown"), 0);
    animator->SetTrigger("Wave");
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Wave")));
    animator->ResetTrigger(Animator::StringToHash("Wave"));
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionAndIsUsedUp) {
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FALSE(animator->IsTriggerSet("Run"));
    // No transition from Run takes "Attack": it waits until one does.
    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    animator->SetTrigger("Idle");
    Frames(1);
    // Attack is still set and Idle would accept it, yet one update takes one transition, so the
    // animator rests in Idle for this frame and goes on to Attack in the next.
    EXPECT_TRUE(animator->IsInState("Idle"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Attack"));
}

TEST_F(AnimatorTest, AnAnimationEventCallsItsOperationOnceAndTheStateMovesOn) {
    auto* receiver = object->AddComponent<HitReceiver>();
    animator->SetTrigger("Attack");
    Frames(1);
    ASSERT_TRUE(animator->IsInState("Attack"));
    Frames(10);  // 0.15 s into the attack
    EXPECT_EQ(receiver->hits, 0);
    // Sixteen frames have now run since the trigger, about 0.27 s, which is past the event at 0.2
    // s and short of the end at 0.5 s.
    Frames(5);
    EXPECT_EQ(receiver->hits, 1);
    // Thirty-six frames make 0.6 s, so the attack has ended and moved on to Idle. The count
    // staying at 1 shows that the event did not fire again on the way out.
    Frames(20);
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsLogged) {
    animator->SetTrigger("Attack");
    // Thirty frames cover the whole 0.5 s attack, so the event at 0.2 s is certainly reached while
    // the object has no component offering OnHit.
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the event 'OnHit' of state 'Attack' has no receiver"));
}

TEST_F(AnimatorTest, SpeedAndTimeScaleScaleTheStateTime) {
    animator->SetSpeed(2);
    Frames(1);
    Frames(30);
    // 31 frames at double speed give 31 * 2 / 60 = 1.0333 s. The looping state is 1 s long, so its
    // time is not wrapped back to 0 at the loop.
    EXPECT_NEAR(animator->StateTime(), 1.0f + 1.0f / 30, 1e-4f);
    // Equal only because Idle is 1 s long; with another length the two would differ.
    EXPECT_NEAR(animator->NormalizedTime(), animator->StateTime(), 1e-6f);
    Time::SetTimeScale(0);
    float before = animator->StateTime();
    Frames(10);
    EXPECT_EQ(animator->StateTime(), before);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Frames(15);
    // Unscaled time ignores the zero time scale but still honours the speed: 15 * 2 / 60 = 0.5 s.
    EXPECT_NEAR(animator->StateTime(), before + 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAReceiverTakesIt) {
    // Root motion is in the object's own space. A turn of 90 degrees about Y carries the state's
    // +Z motion onto world +X, which is why the distance shows up in x below.
    object->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    animator->SetTrigger("Run");
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), {3, 0, 0}, 1e-3f));
    EXPECT_TRUE(ApproxEqual(animator->DeltaPosition(), {3.0f / 60, 0, 0}));

    auto* receiver = object->AddComponent<MoveReceiver>();
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), {3, 0, 0}, 1e-3f)) << "the receiver took it";
    EXPECT_TRUE(ApproxEqual(receiver->seen, {3, 0, 0}, 1e-3f));
    receiver->apply = true;
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), {6, 0, 0}, 1e-3f));

    animator->SetTrigger("Idle");
    Frames(1);
    // Idle has no root motion, so the delta must be exactly zero and not a leftover from Run.
    EXPECT_EQ(animator->DeltaPosition(), Vector3::Zero);
}

TEST_F(AnimatorTest, AReceiverDisabledOrDestroyedGivesTheRootMotionBack) {
    animator->SetTrigger("Run");
    auto* receiver = object->AddComponent<MoveReceiver>();
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), Vector3::Zero, 1e-3f)) << "the receiver took it";

    receiver->SetEnabled(false);
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), {0, 0, 3}, 1e-3f)) << "disabled, it takes none";
    receiver->SetEnabled(true);
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), {0, 0, 3}, 1e-3f)) << "enabled again, it takes it";

    Object::Destroy(receiver);
    Frames(1);  // gone at the end of this frame
    // Measured after the frame in which the receiver goes away, so the check holds whoever got
    // that frame's motion.
    const Vector3 destroyedAt = object->GetTransform().Position();
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), destroyedAt + Vector3(0, 0, 3), 1e-3f))
        << "destroyed, it takes none";
    // Added while Run is already playing, so a receiver must be picked up in mid-state and not
    // just when a state starts.
    auto* another = object->AddComponent<MoveReceiver>();
    const Vector3 addedAt = object->GetTransform().Position();
    Frames(60);
    EXPECT_TRUE(ApproxEqual(object->GetTransform().Position(), addedAt, 1e-3f)) << "a new one takes it";
    EXPECT_TRUE(ApproxEqual(another->seen, {0, 0, 3}, 1e-3f));
}

TEST_F(AnimatorTest, TriggersSetAgainOrResetAreTakenOnlyWhileSet) {
    Frames(1);
    // Set twice and reset once: not set, so nothing is taken.
    animator->SetTrigger("Run");
    animator->SetTrigger("Run");
    animator->ResetTrigger("Run");
    // A second reset of a trigger that is already clear is harmless. Setting is not counted
    // either, so one reset undoes both sets.
    animator->ResetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Two set at once: one transition an update, in the list's order, each used up.
    animator->SetTrigger("Idle");
    animator->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(animator->IsTriggerSet("Idle"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Idle"));
    animator->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run")) << "a trigger set after the others were used up is taken";
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    Frames(6);
    float time = animator->StateTime();
    animator->SetEnabled(false);
    Frames(6);
    EXPECT_EQ(animator->StateTime(), time);
}

TEST_F(AnimatorTest, AStateMachineFromATemplateDocumentPlaysAndAOneShotStopsMovingTheRootAtItsEnd) {
    // "Jump" moves the root 2 per second for its 0.5 s, calls OnHit at 0.25 s and holds its last frame.
    auto objects = DocumentLoader::LoadObjects(nlohmann::json::parse(R"({"objects": [{"name": "Guard", "components": [
        {"type": "TestHitReceiver"},
        {"type": "Animator", "applyRootMotion": true, "stateMachine": {
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "length": 1, "loop": true, "transitions": [{"trigger": "Jump", "to": "Jump"}]},
                {"name": "Jump", "length": 0.5, "rootMotion": [0, 0, 2], "events": [{"time": 0.25, "operation": "OnHit"}]}
            ]}}]}]})"),
                                                 "templates/Guard.json", nullptr);
    ASSERT_EQ(objects.size(), 1u);
    // The clone is what gets played, so the test covers copying the loaded state machine and
    // components as well as reading them.
    GameObject* clone = Instantiate(*objects[0]);
    auto* guard = clone->GetComponent<Animator>();
    auto* receiver = clone->GetComponent<HitReceiver>();
    ASSERT_NE(guard, nullptr);
    Frames(1);
    EXPECT_TRUE(guard->IsInState("Idle"));
    EXPECT_EQ(clone->GetTransform().Position(), Vector3::Zero);

    guard->SetTrigger("Jump");
    Frames(1);
    ASSERT_TRUE(guard->IsInState("Jump"));
    // 61 frames since the trigger go well past the 0.5 s length. Motion stops at the end of the
    // state, giving 2 * 0.5 = 1 instead of about 2.
    Frames(60);
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_TRUE(guard->IsInState("Jump")) << "a state without a next one holds its last frame";
    EXPECT_TRUE(ApproxEqual(clone->GetTransform().Position(), {0, 0, 1}, 1e-3f)) << "2 per second for 0.5 s";
    EXPECT_EQ(guard->DeltaPosition(), Vector3::Zero);

    guard->SetSpeed(-1);
    // 45 frames back are 0.75 s, more than the 0.5 s there is to rewind. Time stops at 0 and the
    // root motion is undone exactly once, without running on to negative z.
    Frames(45);
    EXPECT_TRUE(ApproxEqual(clone->GetTransform().Position(), Vector3::Zero, 1e-3f)) << "played back to its start";
    EXPECT_EQ(guard->StateTime(), 0);
}

namespace {

// Reads the canvas group's alpha when the state's event calls it.
struct AlphaProbe : Behaviour {
    // Starts outside the 0 to 1 range of the curve, so an event that never fires cannot pass for a
    // real reading.
    float seen = -1;
    void OnHit() { seen = GetComponent<CanvasGroup>()->Alpha(); }
};

const bool probeRegistered = [] {
    TypeRegistry::Register<AlphaProbe>("TestAlphaProbe", "Behaviour");
    TypeRegistry::RegisterOperation<AlphaProbe>("TestAlphaProbe", "OnHit", &AlphaProbe::OnHit);
    return true;
}();

// "Shown" leaves the alpha alone; "FadeOut" takes it from 1 to 0 in 1 s (an event at 0.5 s) and holds there.
constexpr const char* FadingOverlay = R"({"objects": [{"name": "Overlay", "components": [
    {"type": "CanvasGroup"}, {"type": "TestAlphaProbe"},
    {"type": "Animator", "stateMachine": {
        "defaultState": "Shown",
        "states": [
            {"name": "Shown", "length": 1, "loop": true, "transitions": [{"trigger": "FadeOut", "to": "FadeOut"}]},
            {"name": "FadeOut", "length": 1, "events": [{"time": 0.5, "operation": "OnHit"}],
             "canvasGroupAlpha": {"keys": [{"time": 0, "value": 1, "inTangent": -1, "outTangent": -1},
                                           {"time": 1, "value": 0, "inTangent": -1, "outTangent": -1}]}}
        ]}}]}]})";

}  // namespace

TEST_F(AnimatorTest, AStateDrivesItsObjectsCanvasGroupAlphaAlongItsCurve) {
    (void)probeRegistered;
    auto objects = DocumentLoader::LoadObjects(nlohmann::json::parse(FadingOverlay), "templates/Overlay.json",
                                               nullptr);
    ASSERT_EQ(objects.size(), 1u);
    GameObject* overlay = Instantiate(*objects[0]);
    auto* group = overlay->GetComponent<CanvasGroup>();
    auto* fader = overlay->GetComponent<Animator>();
    group->SetAlpha(0.3f);
    Frames(10);
    EXPECT_EQ(group->Alpha(), 0.3f) << "a state without a curve leaves the alpha";

    fader->SetTrigger("FadeOut");
    Frames(1);
    ASSERT_TRUE(fader->IsInState("FadeOut"));
    EXPECT_NEAR(group->Alpha(), 1.0f - 1.0f / 60, 1e-4f);
    Frames(14);
    // Fifteen frames in all, 0.25 s, give 1 - 0.25 = 0.75.
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    Frames(15);
    // The event at 0.5 s reads 0.5, so the alpha must be written for that moment before the
    // operation is called.
    EXPECT_NEAR(overlay->GetComponent<AlphaProbe>()->seen, 0.5f, 1e-4f) << "the event sees its own time's alpha";
    Frames(60);
    EXPECT_EQ(group->Alpha(), 0) << "held at the curve's end";
    // Overwritten by hand to tell a state that merely stopped at 0 from one that writes its final
    // value each frame.
    group->SetAlpha(1);
    Frames(1);
    EXPECT_EQ(group->Alpha(), 0) << "the held state keeps driving it";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, ACurveWithoutACanvasGroupIsLoggedOnce) {
    AnimatorStateMachine m;
    // The one state has no default named for it, yet it is expected to play.
    m.states.push_back({});
    m.states[0].name = "Fade";
    m.states[0].canvasGroupAlpha = AnimationCurve::Linear(0, 1, 1, 0);
    animator->SetStateMachine(m);
    // The curve has no target in any of these 30 frames, so a count of 1 shows that the error is
    // not repeated each frame.
    Frames(30);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "state 'Fade' drives a canvas group's alpha, but the object has none"));
}

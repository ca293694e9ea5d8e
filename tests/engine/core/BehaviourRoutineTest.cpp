/*
 * Runs routines on behaviours and checks what ends them and what does not. Start launches them,
 * the world's routine runner resumes them frame by frame, and a handle kept by the behaviour tells
 * whether one is still running. Deactivating or destroying the object ends them, while disabling
 * the behaviour leaves them going.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/NextFrame.h"

using namespace engine;

namespace {

struct Ticker : Behaviour {
    int ticks = 0;
    RoutineHandle handle;
    Routine Tick() {
        for (;;) {
            // Waiting comes before counting, so the frame that starts the routine adds no tick:
            // three frames give two.
            co_await NextFrame{};
            ++ticks;
        }
    }
    void Start() override { handle = StartRoutine(Tick(), "tick"); }
};

}  // namespace

class BehaviourRoutines : public EngineTest {};

TEST_F(BehaviourRoutines, DeactivationEndsARoutineAndDisablingDoesNot) {
    GameObject* o = GameObject::Create("o");
    auto* t = o->AddComponent<Ticker>();
    Frames(3);
    EXPECT_EQ(t->ticks, 2) << "started in the first frame's Start, resumed in the next two";

    t->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(t->ticks, 4) << "a disabled behaviour's routines go on";
    EXPECT_TRUE(World::Get().Routines().IsRunning(t->handle));

    o->SetActive(false);
    Frames(2);
    EXPECT_EQ(t->ticks, 4);
    EXPECT_FALSE(World::Get().Routines().IsRunning(t->handle));
    t->StopRoutine(t->handle);  // a stale handle is harmless
}

TEST_F(BehaviourRoutines, DestroyingTheObjectEndsItsRoutinesAndInactiveObjectsRefuseNewOnes) {
    GameObject* o = GameObject::Create("o");
    auto* t = o->AddComponent<Ticker>();
    Frames(2);
    // Copied out because the behaviour, and the handle in it, goes with its object.
    RoutineHandle handle = t->handle;
    Object::Destroy(o);
    Frames(1);
    EXPECT_FALSE(World::Get().Routines().IsRunning(handle));

    GameObject* off = GameObject::Create("off");
    auto* idle = off->AddComponent<Ticker>();
    // No frame has run yet, so Start has not launched a routine of its own.
    off->SetActive(false);
    EXPECT_FALSE(idle->StartRoutine(idle->Tick()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(BehaviourRoutines, ScaledWaitsStandStillAtTimeScaleZero) {
    struct Waiter : Behaviour {
        bool done = false;
        Routine Wait() {
            co_await WaitForSeconds{0.5f};
            done = true;
        }
        void Start() override { StartRoutine(Wait()); }
    };
    GameObject* o = GameObject::Create("o");
    auto* w = o->AddComponent<Waiter>();
    Frames(1);
    Time::SetTimeScale(0);
    // A second of real time, twice the wait, yet none of it counts at scale zero.
    Frames(60);
    EXPECT_FALSE(w->done);
    Time::SetTimeScale(1);
    // 31 frames are about 0.517 s, just over the wait.
    Frames(31);
    EXPECT_TRUE(w->done);
}

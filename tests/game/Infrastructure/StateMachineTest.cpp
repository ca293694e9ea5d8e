/*
 * Checks the order in which the state machine calls its states and raises its events. Small states
 * and two subscribers write into one shared list, which each test compares after entering a state
 * or clears before the part it is about. The fixture builds a new machine for each test and adds
 * every state except the one kept back for the failure case.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

namespace {

// Calls and events go into the same list, so their order relative to each other can be compared.
// It outlives a single test, which is why SetUp empties it.
std::vector<std::string> events;
// Lets Hop reach the machine from inside its Enter. SetUp points it at the machine of the current
// test.
GameStateMachine* machine = nullptr;

struct Second;

struct First : IState {
    void Enter() override { events.push_back("First.Enter"); }
    void Exit() override { events.push_back("First.Exit"); }
};

struct Hop : IState {
    void Enter() override;
    void Exit() override { events.push_back("Hop.Exit"); }
};

struct Second : IState {
    void Enter() override { events.push_back("Second.Enter"); }
    void Exit() override { events.push_back("Second.Exit"); }
};

// Defined down here because it needs Second, which is only declared ahead of Hop. The nested Enter
// runs to its end before the outer one continues.
void Hop::Enter() {
    events.push_back("Hop.Enter");
    machine->Enter<Second>();
}

struct NeverAdded : IState {
    void Enter() override {}
    void Exit() override {}
};

// Null is a real input: the very first entry raises the exit event with no state to leave. Hop is
// the answer by elimination, so a further state would need its own line here.
std::string NameOf(IState* s) {
    if (!s) return "none";
    if (dynamic_cast<First*>(s)) return "First";
    if (dynamic_cast<Second*>(s)) return "Second";
    return "Hop";
}

class StateMachine : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        machine = engine::GameObject::Create("machine")->AddComponent<GameStateMachine>();
        machine->AddState<First>();
        machine->AddState<Hop>();
        machine->AddState<Second>();
        machine->OnStateExit.Subscribe([](IState* s) { events.push_back("exit event " + NameOf(s)); });
        machine->OnStateChanged.Subscribe([](IState* s) { events.push_back("changed event " + NameOf(s)); });
    }
};

}  // namespace

REGISTER_INJECTION(First, void)
REGISTER_INJECTION(Hop, void)
REGISTER_INJECTION(Second, void)
REGISTER_INJECTION(NeverAdded, void)

TEST_F(StateMachine, EnterExitsRaisesSwitchesEntersAndReportsTheChange) {
    machine->Enter<First>();
    EXPECT_EQ(events, (std::vector<std::string>{"exit event none", "First.Enter", "changed event First"}));
    events.clear();
    machine->Enter<First>();
    EXPECT_EQ(events, (std::vector<std::string>{"First.Exit", "exit event First", "First.Enter"}))
        << "entering the current state again reports no change";
}

TEST_F(StateMachine, AStateEnteringAnotherFromItsEnterReportsTheInnerStateTwice) {
    machine->Enter<First>();
    events.clear();
    machine->Enter<Hop>();
    // The nested call finishes first: it exits Hop, enters Second and reports Second. The outer
    // call then reports whatever is current by that time, which is Second again and not Hop.
    EXPECT_EQ(events, (std::vector<std::string>{"First.Exit", "exit event First", "Hop.Enter", "Hop.Exit",
                                                "exit event Hop", "Second.Enter", "changed event Second",
                                                "changed event Second"}));
    EXPECT_NE(dynamic_cast<Second*>(machine->CurrentState()), nullptr);
}

TEST_F(StateMachine, AStateThatWasNeverAddedRaisesAndLeavesTheCurrentState) {
    machine->Enter<First>();
    events.clear();
    EXPECT_THROW(machine->Enter<NeverAdded>(), engine::KeyNotFoundException);
    // An empty list shows that the lookup fails before First is exited or any event is raised.
    EXPECT_TRUE(events.empty());
    EXPECT_NE(dynamic_cast<First*>(machine->CurrentState()), nullptr);
    EXPECT_THROW(machine->GetState<NeverAdded>(), engine::KeyNotFoundException);
    First* kept = machine->GetState<First>();
    machine->AddState<First>();
    EXPECT_EQ(machine->GetState<First>(), kept) << "adding a class twice keeps the first";
}

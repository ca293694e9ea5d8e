/*
 * Finds states by type and carries out the switch between them, raising an event on each side of
 * it. It also reports the current state's class to the run summary.
 */
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStates.h"

void GameStateMachine::Initialize() { AddGameStates(*this); }

IState* GameStateMachine::FindState(std::type_index type) const {
    for (const Entry& e : states) {
        if (e.type == type) return e.state.get();
    }
    return nullptr;
}

IState* GameStateMachine::RequireState(std::type_index type, const std::string& name) const {
    IState* state = FindState(type);
    if (!state) throw engine::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return state;
}

void GameStateMachine::EnterState(IState* next) {
    engine::Log::Info("Game state: {}", engine::Demangle(typeid(*next).name()));
    IState* old = current;
    if (old) old->Exit();
    OnStateExit.Raise(old);
    // Set before Enter so that a nested switch exits the right state. If B's Enter, reached from
    // A, enters C, listeners hear OnStateChanged with C twice and never with B. If it goes back to
    // A, they hear A once, from the inner switch, as the outer one finds nothing changed.
    current = next;
    current->Enter();
    // The new state's Enter may itself have entered another state.
    if (current != old) OnStateChanged.Raise(current);
}

ENGINE_REGISTER_TYPE(GameStateMachine, "GameStateMachine", "Behaviour")

// The current state's class, or null before the machine entered one (or once the run's services are gone).
REGISTER_RUN_SUMMARY_SECTION("gameState", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* machine = locator ? locator->GetService<GameStateMachine>() : nullptr;
    if (!machine || !machine->CurrentState()) return nullptr;
    return engine::Demangle(typeid(*machine->CurrentState()).name());
});

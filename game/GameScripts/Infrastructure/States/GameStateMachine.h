#pragma once
// The game's states, each created once when added and injected then; Enter switches between them.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/events/Event.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionMethod.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/States/IState.h"

class GameStateMachine : public engine::Behaviour, public IService {
public:
    // Adds the game's seven states in their order.
    void Initialize();

    // Creates the state and keeps it under T unless a state is present under T (then the first stays); the new
    // object is injected (class mode) either way. The object may be of a class derived from T.
    template <class T, class Impl = T>
    void AddState() {
        static_assert(std::is_base_of_v<T, Impl>);
        auto state = std::make_unique<Impl>();
        ServicesInjector::Inject(static_cast<IInjectable*>(state.get()), InjectionMethod::Class);
        if (FindState(typeid(T))) return;
        states.push_back({typeid(T), engine::TypeNameOf<T>(), std::move(state)});
    }

    // Exits the current state, raises OnStateExit, switches, enters the new state, and raises OnStateChanged
    // when the state current after that differs from the old one. A class that was never added raises the
    // missing-key error before anything changes.
    template <class T>
    void Enter() {
        EnterState(RequireState(typeid(T), engine::TypeNameOf<T>()));
    }

    template <class T>
    T* GetState() const {
        return dynamic_cast<T*>(RequireState(typeid(T), engine::TypeNameOf<T>()));
    }

    IState* CurrentState() const { return current; }
    // Whether the current state is the one added under T.
    template <class T>
    bool IsCurrent() const {
        return current && current == FindState(typeid(T));
    }

    engine::Event<IState*> OnStateChanged;
    engine::Event<IState*> OnStateExit;

private:
    struct Entry {
        std::type_index type;
        std::string name;
        std::unique_ptr<IState> state;
    };

    IState* FindState(std::type_index type) const;
    IState* RequireState(std::type_index type, const std::string& name) const;
    void EnterState(IState* next);

    std::vector<Entry> states;
    IState* current = nullptr;
};

#pragma once
// The boot object: the first bootstrapper starts the game; a later scene's own bootstrapper only injects its
// scene and removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameStateMachine;
class ServicesLocator;

class Bootstrapper : public engine::Behaviour {
public:
    static Bootstrapper* Instance();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<ServicesLocator> servicesLocator;

private:
    void StartTheGame();
};

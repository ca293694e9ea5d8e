/*
 * Starts the game once and keeps one boot object alive across scene loads. The first Awake claims
 * the shared instance and runs StartTheGame; while that instance lives, another bootstrapper's
 * Awake only injects its scene and destroys its own object.
 */
#include "game/GameScripts/Infrastructure/Bootstrapper.h"

#include "engine/core/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/GameStates.h"

namespace {

engine::Ref<Bootstrapper>& InstanceRef() {
    static engine::Ref<Bootstrapper> instance;
    return instance;
}

}  // namespace

Bootstrapper* Bootstrapper::Instance() { return InstanceRef().Get(); }

void Bootstrapper::Awake() {
    if (Bootstrapper* existing = Instance(); existing && existing != this) {
        // StartTheGame injects only the first bootstrapper's scene, so this one must serve its own
        // before it goes.
        if (engine::Scene* scene = GetGameObject().GetScene()) ServicesInjector::InjectAllObjectsInScene(*scene);
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    InstanceRef() = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    StartTheGame();
}

void Bootstrapper::StartTheGame() {
    if (!servicesLocator || !gameStateMachine) {
        engine::Log::Error("The bootstrapper '{}' needs its services locator and game state machine set.", Name());
        return;
    }
    // The order matters: the locator is initialised before objects are injected, and the scene is
    // injected before the first state is entered, so that state meets objects that already have
    // their services.
    servicesLocator->Initialize(gameStateMachine.Get());
    if (engine::Scene* scene = GetGameObject().GetScene()) ServicesInjector::InjectAllObjectsInScene(*scene);
    gameStateMachine->Initialize();
    gameStateMachine->Enter<BootstrapState>();
}

void Bootstrapper::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "gameStateMachine", gameStateMachine);
    engine::Field(v, "servicesLocator", servicesLocator);
}

ENGINE_REGISTER_TYPE(Bootstrapper, "Bootstrapper", "Behaviour")

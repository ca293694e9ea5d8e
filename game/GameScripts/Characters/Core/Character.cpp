/*
 * Turns movement requests into calls on one of two modules and keeps the view's animation in step.
 * Move and MoveTo first switch to the module they need, then drive it, then enter Run through
 * StartRunning. Update watches agent walks only and ends them on arrival, while the follow
 * routines run inside the controller module and call back into Move. Initialize must run before
 * other calls, because it prepares the modules and sets the starting mode and state.
 */
#include "game/GameScripts/Characters/Core/Character.h"

#include <memory>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "engine/math/Math.h"
#include "game/GameScripts/Characters/Modules/CharacterControllerMovement.h"
#include "game/GameScripts/Characters/Modules/CharacterNavMeshAgentMovement.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"

ENGINE_REGISTER_TYPE(Character, "Character", "Behaviour")

std::string ToString(Character::State state) {
    switch (state) {
        case Character::State::Idle: return "Idle";
        case Character::State::Run: return "Run";
        case Character::State::Wave: return "Wave";
        case Character::State::Fight: return "Fight";
        case Character::State::Dance: return "Dance";
        case Character::State::Dead: return "Dead";
    }
    // Reached only by a value that has no case above: a State of 7 gives "7".
    return std::to_string(static_cast<int>(state));
}

std::string ToString(Character::MovementType type) {
    switch (type) {
        case Character::MovementType::CharacterController: return "CharacterController";
        case Character::MovementType::NavMeshAgent: return "NavMeshAgent";
    }
    return std::to_string(static_cast<int>(type));
}

CharacterControllerMovement& Character::Controller(const char* operation) const {
    return RequiredPart(characterControllerMovement, *this, "Character", operation, "controller movement");
}

CharacterNavMeshAgentMovement& Character::Agent(const char* operation) const {
    return RequiredPart(navMeshAgentMovement, *this, "Character", operation, "navigation movement");
}

CharacterView& Character::RequireView(const char* operation) const {
    return RequiredPart(view, *this, "Character", operation, "view");
}

void Character::SetCharacterControllerMovement(::CharacterControllerMovement* value) {
    characterControllerMovement = value;
}

void Character::SetNavMeshAgentMovement(CharacterNavMeshAgentMovement* value) { navMeshAgentMovement = value; }

void Character::SetView(CharacterView* value) { view = value; }

void Character::Awake() { Initialize(); }

void Character::Initialize() {
    // The modules and the view are initialized before the last two calls, which already use all
    // three. The character starts in controller mode and Idle.
    Controller("Initialize").Initialize();
    Agent("Initialize").Initialize();
    RequireView("Initialize").Initialize();
    SwitchToCharacterController();
    Stop();
}

float Character::Speed() const {
    if (currentMovementType == MovementType::NavMeshAgent) return Agent("Speed").Speed();
    return Controller("Speed").Speed();
}

float Character::CurrentSpeed() const {
    if (currentMovementType == MovementType::NavMeshAgent) return Agent("CurrentSpeed").CurrentSpeed();
    return Controller("CurrentSpeed").CurrentSpeed();
}

float Character::Radius() const { return engine::Math::Max(Controller("Radius").Radius(), Agent("Radius").Radius()); }

void Character::Show() { GetGameObject().SetActive(true); }

void Character::Hide() { GetGameObject().SetActive(false); }

// Destroys the whole game object, not just this component.
void Character::Disappear() { engine::Object::Destroy(&GetGameObject()); }

void Character::SetSpeed(float speed) {
    Controller("SetSpeed").SetSpeed(speed);
    Agent("SetSpeed").SetSpeed(speed);
}

void Character::StartRunning() {
    // Three Moves in a row play the run animation once. A PlayPunch or Stop in between changes the
    // state, so the next Move plays it again.
    if (currentState != State::Run) RequireView("Run").PlayRun();
    currentState = State::Run;
}

void Character::Move(const engine::Vector3& direction) {
    // Must precede the Move below, because agent mode leaves the controller disabled.
    if (currentMovementType == MovementType::NavMeshAgent) SwitchToCharacterController();
    ::CharacterControllerMovement& controller = Controller("Move");
    controller.Move(direction);
    controller.LookAt(direction);
    StartRunning();
}

void Character::MoveTo(const engine::Vector3& position) {
    if (currentMovementType == MovementType::CharacterController) SwitchToNavMeshAgent();
    Agent("MoveTo").MoveTo(position);
    StartRunning();
}

void Character::MoveTo(const engine::Vector3& position, std::function<void()> onComplete) {
    MoveTo(position);
    // The handler removes itself, by its token, the first time it runs.
    auto token = std::make_shared<engine::EventToken>();
    // The token is shared because Subscribe returns it only after the handler that needs it has
    // been built. The module is held by a Ref, so the handler can test whether it still exists.
    engine::Ref<CharacterNavMeshAgentMovement> module(navMeshAgentMovement);
    *token = Agent("MoveTo").OnTargetReached.Subscribe([token, module, onComplete = std::move(onComplete)] {
        // Copied to a local first, since unsubscribing may destroy this handler together with its
        // captures. The callback then runs with the handler already removed, so it can subscribe
        // anew.
        std::function<void()> callback = onComplete;
        if (module) module->OnTargetReached.Unsubscribe(*token);
        if (callback) callback();
    });
}

void Character::Teleport(const engine::Vector3& position) {
    // The character stays in controller mode afterwards; a later MoveTo switches back to the
    // agent.
    if (currentMovementType == MovementType::NavMeshAgent) SwitchToCharacterController();
    Controller("Teleport").Teleport(position);
}

void Character::Stop() {
    // Both modules are stopped whatever the mode, and the mode itself does not change.
    Agent("Stop").Stop();
    Controller("Stop").Stop();
    RequireView("Stop").PlayIdle();
    currentState = State::Idle;
}

void Character::TryStop() {
    // Keeps a character that is already Idle from restarting its idle animation, so it suits
    // repeated calls.
    if (currentState != State::Idle) Stop();
}

void Character::PlayPunch(std::function<void()> onHit) {
    // Fight also suspends the arrival test in Update, which needs Run.
    currentState = State::Fight;
    RequireView("PlayPunch").PlayAttack(std::move(onHit));
}

void Character::SwitchToCharacterController() {
    // The agent goes off before the controller comes on, so on this path they are not enabled
    // together.
    Agent("SwitchToCharacterController").DisableNavMeshAgent();
    Controller("SwitchToCharacterController").EnableCharacterController();
    currentMovementType = MovementType::CharacterController;
}

void Character::SwitchToNavMeshAgent() {
    Agent("SwitchToNavMeshAgent").EnableNavMeshAgent();
    Controller("SwitchToNavMeshAgent").DisableCharacterController();
    currentMovementType = MovementType::NavMeshAgent;
}

void Character::Update() {
    if (currentMovementType != MovementType::NavMeshAgent || currentState != State::Run) return;
    CharacterNavMeshAgentMovement& agent = Agent("Update");
    if (!agent.IsTargetReached()) return;
    // Handlers still see the state Run.
    agent.InvokeOnTargetReached();
    // Leaves Run, so the guard above fails on the next frame and one walk reports one arrival.
    Stop();
}

engine::Routine Character::MoveCloseAndStop(PositionProvider position, float minDistance) {
    return MoveCloseAndStop(std::move(position), minDistance, nullptr);
}

engine::Routine Character::MoveCloseAndStop(PositionProvider position, float minDistance, std::function<void()> onMove) {
    // The routine can outlive the character, so the callbacks hold a Ref and test it instead of
    // capturing this.
    engine::Ref<Character> self(this);
    auto move = [self, onMove = std::move(onMove)](const engine::Vector3& direction) {
        // Called before the step; self is tested afterwards, which covers a character that is gone
        // by then.
        if (onMove) onMove();
        if (self) self->Move(direction);
    };
    auto stop = [self] {
        if (self) self->Stop();
    };
    return Controller("MoveCloseAndStop").MoveAndAutoStop(std::move(position), minDistance, move, stop);
}

engine::Routine Character::MoveClose(PositionProvider position, float minDistance, std::function<void()> onStop) {
    engine::Ref<Character> self(this);
    auto move = [self](const engine::Vector3& direction) {
        if (self) self->Move(direction);
    };
    // Since onStop replaces Stop, the state remains Run after coming close unless onStop changes
    // it.
    return Controller("MoveClose").MoveAndAutoStop(std::move(position), minDistance, move, std::move(onStop));
}

// The state and the movement mode are not visited, as Initialize sets both.
void Character::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "Id", id);
    engine::Field(v, "characterControllerMovement", characterControllerMovement);
    engine::Field(v, "navMeshAgentMovement", navMeshAgentMovement);
    engine::Field(v, "view", view);
    engine::Field(v, "health", health);
}

void Character::SetHealth(CharacterHealth* value) { health = value; }

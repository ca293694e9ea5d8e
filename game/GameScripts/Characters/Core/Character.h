#pragma once
// The base of every character: the spy and each person of the city. It owns no movement of its own: it drives
// the two movement modules wired beside it, exactly one of them active at a time, and the view. Direct moves
// (Move, Teleport) run on the character controller; path moves (MoveTo) on the navigation agent; switching
// drops the agent's path. The view's "Run" trigger is set only when the state becomes Run, not on every move.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"

class CharacterControllerMovement;
class CharacterHealth;
class CharacterNavMeshAgentMovement;
class CharacterView;

class Character : public engine::Behaviour {
public:
    enum class State { Idle = 0, Run = 1, Wave = 2, Fight = 3, Dance = 4, Dead = 5 };
    enum class MovementType { CharacterController = 0, NavMeshAgent = 1 };
    // Asked once per frame for the point to follow.
    using PositionProvider = std::function<engine::Vector3()>;

    CharacterId Id() const { return id; }
    void SetId(CharacterId value) { id = value; }
    ::CharacterControllerMovement* CharacterControllerMovement() const { return characterControllerMovement.Get(); }
    void SetCharacterControllerMovement(::CharacterControllerMovement* value);
    CharacterNavMeshAgentMovement* NavMeshAgentMovement() const { return navMeshAgentMovement.Get(); }
    void SetNavMeshAgentMovement(CharacterNavMeshAgentMovement* value);
    CharacterView* View() const { return view.Get(); }
    void SetView(CharacterView* value);
    // The character's health, where its template gives it one.
    CharacterHealth* Health() const { return health.Get(); }
    void SetHealth(CharacterHealth* value);
    State CurrentState() const { return currentState; }
    MovementType CurrentMovementType() const { return currentMovementType; }

    // Of the active module: the agent's speed, or the controller module's speed field.
    float Speed() const;
    // The length of the active module's velocity.
    float CurrentSpeed() const;
    // The larger of the controller's and the agent's radius.
    float Radius() const;

    virtual void Show();
    virtual void Hide();
    void Disappear();

    // Both modules, so that a later switch of mode keeps the speed.
    void SetSpeed(float speed);
    void Move(const engine::Vector3& direction);
    void MoveTo(const engine::Vector3& position);
    // The callback runs once, at the next arrival; each call adds its own one-shot handler.
    void MoveTo(const engine::Vector3& position, std::function<void()> onComplete);
    void Teleport(const engine::Vector3& position);
    void TryStop();
    // State Fight until the next move or stop; onHit runs at the attack's hit (see CharacterView::PlayAttack).
    void PlayPunch(std::function<void()> onHit);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    Character() = default;

    // Runs when the object is created; kinds that override it call this one first.
    virtual void Initialize();
    // Path arrival: OnTargetReached while still in Run, then a stop.
    void Update() override;

    // Follows the provider with hysteresis (see CharacterControllerMovement::MoveAndAutoStop), stopping when
    // close. The routine never ends by itself: the behaviour that starts it stops it.
    engine::Routine MoveCloseAndStop(PositionProvider position, float minDistance);
    engine::Routine MoveCloseAndStop(PositionProvider position, float minDistance, std::function<void()> onMove);
    // As above, but on coming close it calls onStop instead of stopping the character.
    engine::Routine MoveClose(PositionProvider position, float minDistance, std::function<void()> onStop);

private:
    void Stop();
    void SwitchToCharacterController();
    void SwitchToNavMeshAgent();
    void StartRunning();
    ::CharacterControllerMovement& Controller(const char* operation) const;
    CharacterNavMeshAgentMovement& Agent(const char* operation) const;
    CharacterView& RequireView(const char* operation) const;

    CharacterId id = CharacterId::None;
    engine::Ref<::CharacterControllerMovement> characterControllerMovement;
    engine::Ref<CharacterNavMeshAgentMovement> navMeshAgentMovement;
    engine::Ref<CharacterView> view;
    engine::Ref<CharacterHealth> health;
    State currentState = State::Idle;
    MovementType currentMovementType = MovementType::CharacterController;
};

std::string ToString(Character::State state);
std::string ToString(Character::MovementType type);

template <>
struct engine::EnumTraits<Character::State> : engine::EnumRange<0, 5> {};
template <>
struct engine::EnumTraits<Character::MovementType> : engine::EnumRange<0, 1> {};

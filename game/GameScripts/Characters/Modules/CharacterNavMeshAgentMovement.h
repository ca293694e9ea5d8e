#pragma once
// Path movement through the navigation agent: a destination off the mesh is replaced by the nearest mesh point
// within the search distance, and arrival is raised by the owning character (see Character::Update).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

#include "game/GameScripts/Characters/Core/Character.h"

class CharacterNavMeshAgentMovement : public engine::Behaviour {
public:
    // How far around a refused destination a mesh point is looked for.
    static constexpr float DestinationSearchDistance = 1024.0f;

    engine::Event<> OnTargetReached;

    void Initialize() {}
    void MoveTo(const engine::Vector3& position);
    // Sets the stop flag, only while the agent is active and enabled.
    void Stop();
    // False while a path is being computed; then whether the remaining distance is below the agent's radius.
    bool IsTargetReached() const;
    void InvokeOnTargetReached() { OnTargetReached.Raise(); }

    void SetSpeed(float value) { Require("SetSpeed").SetSpeed(value); }
    float Speed() const { return Require("Speed").Speed(); }
    float CurrentSpeed() const { return Require("CurrentSpeed").Velocity().Magnitude(); }
    float Radius() const { return Require("Radius").Radius(); }
    void DisableNavMeshAgent() { Require("DisableNavMeshAgent").SetEnabled(false); }
    void EnableNavMeshAgent() { Require("EnableNavMeshAgent").SetEnabled(true); }
    engine::NavMeshAgent* Agent() const { return navMeshAgent.Get(); }
    void SetAgent(engine::NavMeshAgent* value) { navMeshAgent = value; }
    void SetCharacter(Character* value) { character = value; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::NavMeshAgent& Require(const char* operation) const;

    engine::Ref<Character> character;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
};

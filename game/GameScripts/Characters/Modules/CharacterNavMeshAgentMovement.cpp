/*
 * Steers a navigation agent: MoveTo sets the destination and clears the stop flag that Stop sets,
 * and IsTargetReached is a query to be polled. The agent is fetched through Require in each
 * operation, so it must be assigned before use.
 */
#include "game/GameScripts/Characters/Modules/CharacterNavMeshAgentMovement.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "engine/events/Log.h"
#include "engine/navigation/NavMesh.h"

ENGINE_REGISTER_TYPE(CharacterNavMeshAgentMovement, "CharacterNavMeshAgentMovement", "Behaviour")

engine::NavMeshAgent& CharacterNavMeshAgentMovement::Require(const char* operation) const {
    return RequiredPart(navMeshAgent, *this, "CharacterNavMeshAgentMovement", operation, "navigation agent");
}

void CharacterNavMeshAgentMovement::MoveTo(const engine::Vector3& position) {
    engine::NavMeshAgent& agent = Require("MoveTo");
    // Cleared before the destination is known to be accepted, so the agent is no longer flagged as
    // stopped even when the call gives up below.
    if (agent.IsStopped()) agent.SetIsStopped(false);
    if (agent.SetDestination(position)) return;
    // Reached only when the agent refused the exact position; the sampled point gets one more try,
    // and a second refusal is only logged.
    engine::NavMeshHit hit;
    if (!engine::NavMesh::Get().SamplePosition(position, hit, DestinationSearchDistance, engine::NavMesh::AllAreas)) {
        engine::Log::Warning("{} CharacterNavMeshAgentMovement: Could not find a valid point on NavMesh near target position.",
                             Name());
        return;
    }
    if (!agent.SetDestination(hit.position)) {
        engine::Log::Warning("{} CharacterNavMeshAgentMovement: SetDestination failed even after clamping to NavMesh.",
                             Name());
    }
}

void CharacterNavMeshAgentMovement::Stop() {
    engine::NavMeshAgent& agent = Require("Stop");
    if (agent.IsActiveAndEnabled()) agent.SetIsStopped(true);
}

bool CharacterNavMeshAgentMovement::IsTargetReached() const {
    const engine::NavMeshAgent& agent = Require("IsTargetReached");
    if (agent.PathPending()) return false;
    // Strictly less: with radius 0.5, a remaining 0.4 counts as arrived and 0.5 does not.
    return agent.RemainingDistance() < agent.Radius();
}

void CharacterNavMeshAgentMovement::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "character", character);
    engine::Field(v, "navMeshAgent", navMeshAgent);
}

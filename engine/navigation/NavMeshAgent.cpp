#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"

ENGINE_REGISTER_TYPE(engine::NavMeshAgent, "NavMeshAgent", "Behaviour")

namespace engine {
namespace {

// The object counts as moved by someone else when it stands this far from where the agent put it.
constexpr float ForeignMove = 1e-3f;

}  // namespace

void NavMeshAgent::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "speed", speed);
    Field(v, "radius", radius);
    Field(v, "height", height);
    Field(v, "stoppingDistance", stoppingDistance);
}

// An agent makes its object a character: its coming and going has the colliders around it classed again. It
// also has the mesh made, enabled or not, so that the end of the activation it came with builds the mesh.
void NavMeshAgent::Awake() {
    PhysicsWorld::Get().CharactersChanged();
    NavMesh::Get();
}

void NavMeshAgent::OnDestroy() { PhysicsWorld::Get().CharactersChanged(); }

void NavMeshAgent::OnEnable() {
    NavMesh& mesh = NavMesh::Get();
    mesh.AddAgent(*this);
    if (mesh.IsCurrent()) {
        Place(GetTransform().Position(), true);
        return;
    }
    // The rest of the city may still be coming (a scene being activated): building the mesh now would build it
    // from part of it, and again for every agent after.
    placed = false;
    waiting = true;
    mesh.ScheduleSettle();
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    placed = false;
    waiting = false;
    velocity = Vector3::Zero;
    NavMesh::Get().RemoveAgent(*this);
}

bool NavMeshAgent::Place(const Vector3& near, bool warnIfNot) {
    NavMesh& mesh = NavMesh::Get();
    NavMeshHit hit;
    placed = mesh.SamplePosition(near, hit, NavMesh::StartSearchDistance);
    meshBuild = mesh.BuildCount();
    if (!placed) {
        if (warnIfNot) {
            Log::Warning("The navigation agent of '{}' at {} is not near enough to the navigation mesh to stand on it; "
                         "it takes no destination.",
                         Name(), near.ToString());
        }
        return false;
    }
    position = hit.position;
    WriteTransform(Vector3::Zero);
    return true;
}

bool NavMeshAgent::PathTo(const Vector3& target) {
    NavMesh& mesh = NavMesh::Get();
    NavMeshPath path;
    gateVersion = mesh.GateVersion();
    if (!mesh.CalculatePath(position, target, path)) return false;
    corners = std::move(path.corners);
    pathStatus = path.status;
    // The first corner is where the agent stands.
    nextCorner = corners.size() > 1 ? 1 : corners.size();
    destination = corners.back();
    hasPath = true;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!IsActiveAndEnabled()) return false;
    Sync(NavMesh::Get());
    return placed && PathTo(target);
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    nextCorner = 0;
    hasPath = false;
    pathStatus = NavMeshPath::Status::Invalid;
    velocity = Vector3::Zero;
}

bool NavMeshAgent::Warp(const Vector3& target) {
    if (!IsActiveAndEnabled()) return false;
    ResetPath();
    waiting = false;
    return Place(target, false);
}

bool NavMeshAgent::IsOnNavMesh() {
    if (waiting) Sync(NavMesh::Get());
    return placed;
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasPath) return 0;
    float remaining = 0;
    Vector3 from = position;
    for (std::size_t i = nextCorner; i < corners.size(); ++i) {
        remaining += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return remaining;
}

void NavMeshAgent::WriteTransform(const Vector3& facing) {
    Transform& t = GetTransform();
    t.SetPosition(position);
    Vector3 flat(facing.x, 0, facing.z);
    if (flat.SqrMagnitude() > 1e-10f) t.SetRotation(Quaternion::LookRotation(flat));
    written = t.Position();
}

void NavMeshAgent::Sync(NavMesh& mesh) {
    mesh.Refresh();
    if (waiting) {
        waiting = false;
        Place(GetTransform().Position(), true);
        return;
    }
    bool rebuilt = meshBuild != mesh.BuildCount();
    Vector3 here = GetTransform().Position();
    bool movedByOthers = placed && (here - written).SqrMagnitude() > ForeignMove * ForeignMove;
    if (rebuilt || movedByOthers) {
        // The mesh changed under the agent, or its object was put elsewhere: it stands again where it is now
        // and keeps its destination.
        bool hadPath = hasPath;
        Vector3 target = destination;
        if (!Place(movedByOthers || !placed ? here : position, false)) {
            ResetPath();
            return;
        }
        if (hadPath && !PathTo(target)) ResetPath();
    } else if (hasPath && gateVersion != mesh.GateVersion()) {
        // A gate opened or closed: the way may be longer, shorter or shut.
        if (!PathTo(destination)) ResetPath();
    }
}

void NavMeshAgent::Advance(float dt, NavMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    Sync(mesh);
    velocity = Vector3::Zero;
    if (!placed || !hasPath || stopped || !(dt > 0) || !(speed > 0)) return;
    float left = RemainingDistance() - stoppingDistance;
    if (left <= 0) return;
    float travel = Math::Min(speed * dt, left);
    Vector3 start = position;
    while (travel > 0 && nextCorner < corners.size()) {
        Vector3 toCorner = corners[nextCorner] - position;
        float length = toCorner.Magnitude();
        if (length <= travel) {
            position = corners[nextCorner++];
            travel -= length;
        } else {
            position += toCorner * (travel / length);
            travel = 0;
        }
    }
    Vector3 moved = position - start;
    velocity = moved / dt;
    WriteTransform(moved);
}

}  // namespace engine

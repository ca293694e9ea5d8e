#pragma once
// A walker on the navigation mesh. Enabled, it stands on the mesh at the point nearest its object (one that
// cannot be placed logs a warning and refuses destinations until it is enabled again near the mesh). Enabled
// while the mesh is out of date with its sources (its city being loaded, say), it takes that place once the
// mesh is built: when the mesh settles, at its first use, or at the latest in the frame's navigation step. A
// destination is taken to the nearest point of the mesh and the path to it is computed at once, so a path is
// never pending. Each frame the agent walks the path's corners at its speed, turns its object toward where it
// goes, and stops within its stopping distance of the end. Disabling it drops its path. Its object is a
// character (ICharacterMover): the colliders on it and beneath it stop no walking character.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/ICharacterMover.h"

namespace engine {

class NavMesh;

class NavMeshAgent : public Behaviour, public ICharacterMover {
public:
    NavMeshAgent() = default;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    // A stopped agent keeps its path but does not walk it.
    bool IsStopped() const { return stopped; }
    void SetIsStopped(bool value) { stopped = value; }

    // Whether the destination was taken: false when the agent is not on the mesh or no mesh point is near it.
    bool SetDestination(const Vector3& target);
    // The end of the current path (the destination as taken to the mesh).
    Vector3 Destination() const { return destination; }
    bool HasPath() const { return hasPath; }
    // Paths are computed at once.
    bool PathPending() const { return false; }
    NavMeshPath::Status PathStatus() const { return hasPath ? pathStatus : NavMeshPath::Status::Invalid; }
    const std::vector<Vector3>& PathCorners() const { return corners; }
    // What is left of the path from where the agent stands; 0 without a path.
    float RemainingDistance() const;
    // The walk of the last frame per second; zero while standing.
    Vector3 Velocity() const { return velocity; }
    // Takes the agent's place first if it waits for the mesh.
    bool IsOnNavMesh();
    // Stands the agent on the mesh point nearest the position, without a path.
    bool Warp(const Vector3& position);
    void ResetPath();

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMesh;

    bool Place(const Vector3& near, bool warnIfNot);
    bool PathTo(const Vector3& target);
    // Catches up with a rebuilt mesh, a gate that opened or closed, and moves of the object made by others.
    void Sync(NavMesh& mesh);
    // Called by the mesh each frame.
    void Advance(float dt, NavMesh& mesh);
    void WriteTransform(const Vector3& facing);

    float speed = 3.5f;
    float radius = 0.5f;
    float height = 2.0f;
    float stoppingDistance = 0;
    bool stopped = false;

    bool placed = false;
    bool waiting = false;  // enabled while the mesh was out of date: it takes its place when the mesh is built
    Vector3 position;  // on the mesh
    Vector3 written;   // where the agent last put its object, to notice moves made by others
    std::vector<Vector3> corners;
    std::size_t nextCorner = 0;
    Vector3 destination;
    bool hasPath = false;
    NavMeshPath::Status pathStatus = NavMeshPath::Status::Invalid;
    Vector3 velocity;
    std::uint64_t meshBuild = 0;
    std::uint64_t gateVersion = 0;
};

}  // namespace engine

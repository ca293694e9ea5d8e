#pragma once
// The navigation mesh of the loaded city and the queries on it. Recast builds it from the colliders marked as
// navigation ground, obstacles and gates and the primitive renderers marked as navigation ground in the loaded
// scenes (and from any added source provider), with the settings of the enabled NavMeshSurface.
//
// It is built when a change of those sources is complete: a change (a scene's activation above all) has the
// mesh settle in the main-thread queue, which runs once the frame's asynchronous completions are over (at the
// start of the next frame for a change made elsewhere). So loading the city builds it once, by the end of the
// frame its scene activates, and play never waits for it. A query or agent step that comes first builds it
// then, from the sources as they are. Agents enabled while the mesh is out of date take their place when it
// settles (or when they are first asked), not from a half-loaded city.
//
// Gates are part of the mesh whether open or closed: a closed one (its collider enabled and its object active)
// is left out of every query, and opening it opens the way at the next query, in the same frame.
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

class NavMesh final : public WorldModule {
public:
    static constexpr int AllAreas = -1;
    // How far from the mesh a start point (an agent's place, a path's start) may be.
    static constexpr float StartSearchDistance = 5.0f;
    // How far from the mesh a destination may be; it is taken to the nearest point of the mesh.
    static constexpr float DestinationSearchDistance = 1024.0f;

    NavMesh();
    ~NavMesh() override;
    static NavMesh& Get() { return World::Get().Module<NavMesh>(); }

    // Brings the mesh up to date with its sources; whether there is a mesh.
    bool IsBuilt();
    // Whether there is a mesh and it is up to date with its sources, without building it.
    bool IsCurrent() const;
    // Builds the mesh now from the current sources, even if they did not change.
    bool Build();
    const NavMeshSettings& Settings() const { return settings; }
    // Rises with every build, so holders of positions on the mesh know to find them again.
    std::uint64_t BuildCount() const { return builds; }
    // Rises whenever a gate opens or closes.
    std::uint64_t GateVersion() const { return gateVersion; }

    // The nearest point of the mesh within maxDistance of source.
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    // A path from a point near the mesh to the mesh point nearest `to`. True for complete and partial paths; a
    // partial one ends at the reachable point nearest the destination.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask = AllAreas);

    // More shapes to build from, asked for at each build.
    using SourceProvider = std::function<void(std::vector<NavMeshBuildSource>&)>;
    int AddSourceProvider(SourceProvider provider);
    void RemoveSourceProvider(int id);
    // A provider's shapes changed: the mesh is built again once the change is complete, or at its next use.
    void MarkSourcesChanged();

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    struct Gate {
        Ref<Collider> collider;
        std::vector<dtPolyRef> polys;
        bool closed = false;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    void Refresh();
    // Builds the mesh if it is out of date and stands the agents that wait for it, in the main-thread queue.
    void ScheduleSettle();
    void Settle();
    void SyncGates();
    std::vector<NavMeshBuildSource> CollectSources();
    dtQueryFilter Filter(int areaMask) const;
    bool FindNearest(const Vector3& point, float maxDistance, const dtQueryFilter& filter, dtPolyRef& ref,
                     Vector3& nearest);
    void StepAgents();
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void SurfaceChanged() { MarkSourcesChanged(); }

    NavMeshSettings settings;
    NavMeshBuilder::DetourMesh mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    // A path's polygons and corners, sized with the query to the mesh.
    std::vector<dtPolyRef> pathPolys;
    std::vector<float> straightPath;
    std::vector<Gate> gates;
    std::vector<std::pair<int, SourceProvider>> providers;
    int nextProviderId = 1;
    std::vector<Ref<NavMeshAgent>> agents;
    std::uint64_t builtPhysicsVersion = 0;
    std::uint64_t builtOwnVersion = 0;
    std::uint64_t ownVersion = 1;
    std::uint64_t builds = 0;
    std::uint64_t gateVersion = 0;
    bool refreshing = false;
    bool settleScheduled = false;
    // Held by what the mesh hands out (the queued settle, the physics world's listener), so that they do
    // nothing once the mesh is gone with its world.
    std::shared_ptr<NavMesh*> self;
};

}  // namespace engine

/*
 * Builds a Detour navigation mesh from colliders, renderers and source providers, answers
 * nearest-point and path queries on it, and steps the agents that walk it. Changes only raise
 * version counters and post a settle; the public queries and the agent step call Refresh, which
 * rebuilds when a counter has moved. Gates are kept apart from that: their polygons stay in the
 * mesh, and SyncGates flips a flag on them. The Detour query and the path buffers are shared by
 * all searches and remade with each built mesh, so searches must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A search takes a node per polygon it reaches and per tile side it enters it from (up to four on a tile's
// border), and a path at most one step per polygon: twice the polygons leaves room for the border ones. Detour's
// node pool holds at most 65535.
constexpr int NodesPerPolygon = 2;
// Small meshes get at least this many nodes.
constexpr int MinNodes = 4096;
// Meshes needing more are still built, but long searches over them may end early.
constexpr int MaxNodes = 65535;

// Detour stores a point as three floats in the same x, y, z order, so no axis is swapped.
Vector3 FromDetour(const float* p) { return {p[0], p[1], p[2]}; }

// The ground a primitive renderer gives, at the object's pose now: its box's top, a flat shape's face, or the
// top of a round shape's upright disc; false for a renderer without a primitive shape.
bool RendererGround(const Renderer& renderer, Footprint& ground) {
    using Shape = Renderer::Shape;
    // The matrix carries position, rotation and scale, so size is passed to the box unscaled.
    Matrix4x4 m = renderer.GetTransform().LocalToWorldMatrix();
    Vector3 size = renderer.Size();
    switch (renderer.PrimitiveShape()) {
        case Shape::None:
            return false;
        case Shape::Cube:
            ground = Footprint::Box(m, Vector3::Zero, size);
            return true;
        case Shape::Plane:
            ground = Footprint::Box(m, Vector3::Zero, {size.x, 0, size.z});
            return true;
        case Shape::Quad:
            ground = Footprint::Box(m, Vector3::Zero, {size.x, size.y, 0});
            return true;
        case Shape::Sphere:
        case Shape::Capsule:
        case Shape::Cylinder: {
            Bounds bounds = renderer.GetBounds();
            // The circle takes no matrix, so scale is applied by hand: size 1 with scale 4 in x
            // and 2 in z gives radius 0.5 * 2 = 1.
            Vector3 scale = m.LossyScale();
            // The narrower side of an oval: no one walks off its edge.
            float radius = 0.5f * Math::Min(Math::Abs(size.x * scale.x), Math::Abs(size.z * scale.z));
            ground = Footprint::Circle(Flat(bounds.center), radius, bounds.Min().y, bounds.Max().y);
            return true;
        }
    }
    return false;
}

}  // namespace

// Memory from Detour's allocator has to go back through its matching free function, not delete.
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

// self is a lifetime token: posted callbacks hold it weakly, and once the mesh is destroyed their
// lock fails and they do nothing.
NavMesh::NavMesh() : self(std::make_shared<NavMesh*>(this)) {
    World::Get().AddHook(FramePhase::Navigation, [this] { StepAgents(); });
    std::weak_ptr<NavMesh*> mesh = self;
    PhysicsWorld::Get().SetNavigationListener([mesh] {
        if (auto alive = mesh.lock()) (*alive)->ScheduleSettle();
    });
    // Sources may have come before the mesh was first asked for, in the same activation.
    ScheduleSettle();
}

NavMesh::~NavMesh() = default;

// The returned id is what RemoveSourceProvider needs. Ids count upward and are not handed out
// again after a removal.
int NavMesh::AddSourceProvider(SourceProvider provider) {
    int id = nextProviderId++;
    providers.emplace_back(id, std::move(provider));
    MarkSourcesChanged();
    return id;
}

void NavMesh::RemoveSourceProvider(int id) {
    // An unknown id removes nothing, yet the sources are still marked as changed and the mesh is
    // rebuilt.
    std::erase_if(providers, [id](const auto& p) { return p.first == id; });
    MarkSourcesChanged();
}

void NavMesh::MarkSourcesChanged() {
    // The counter alone makes the mesh stale; the rebuild waits for the next Refresh, so several
    // changes in a row cost one build.
    ++ownVersion;
    ScheduleSettle();
}

void NavMesh::ScheduleSettle() {
    // One pending settle is enough: ten changes before the queue runs post a single callback.
    if (settleScheduled) return;
    settleScheduled = true;
    std::weak_ptr<NavMesh*> mesh = self;
    MainThreadQueue::Main().Post([mesh] {
        if (auto alive = mesh.lock()) (*alive)->Settle();
    });
}

void NavMesh::Settle() {
    // Cleared before the work, so a change made during the refresh can schedule another settle.
    settleScheduled = false;
    Refresh();
    // Looping by index stays valid if a call appends to agents. Only waiting agents are synced
    // here.
    for (std::size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* agent = agents[i].Get();
        if (agent && agent->waiting) agent->Sync(*this);
    }
}

// Also needs a mesh, so it stays false after a failed or empty build although both counters match.
bool NavMesh::IsCurrent() const {
    return mesh && PhysicsWorld::Get().NavigationVersion() == builtPhysicsVersion && ownVersion == builtOwnVersion;
}

std::vector<NavMeshBuildSource> NavMesh::CollectSources() {
    std::vector<NavMeshBuildSource> sources;
    for (Collider* c : GameObject::FindObjectsOfType<Collider>(true)) {
        using Role = Collider::NavigationRole;
        Role role = c->Navigation();
        if (role == Role::None) continue;
        if (role == Role::Gate) {
            // A gate is collected whether or not its collider is active, because its polygons must
            // exist for later opening and closing. The reference lets SyncGates read the
            // collider's state.
            sources.push_back({NavMeshBuildSource::Kind::Gate, c->WorldFootprint(), Ref<Collider>(c)});
        } else if (c->IsActiveAndEnabled()) {
            // None and Gate were handled above, so what is not Ground counts as an obstacle.
            auto kind = role == Role::Ground ? NavMeshBuildSource::Kind::Ground : NavMeshBuildSource::Kind::Obstacle;
            sources.push_back({kind, c->WorldFootprint(), {}});
        }
    }
    // Without a render system, ground comes from colliders and providers alone.
    if (auto* rendering = World::Get().FindModule<RenderSystem>()) {
        for (const Renderer* r : rendering->Renderers()) {
            Footprint ground;
            if (r->NavigationGround() && RendererGround(*r, ground)) {
                sources.push_back({NavMeshBuildSource::Kind::Ground, ground, {}});
            }
        }
    }
    // Providers append to the same list, after the colliders and renderers.
    for (auto& [id, provider] : providers) {
        CallGuarded("a navigation mesh source provider", [&] { provider(sources); });
    }
    return sources;
}

// Replaces the whole mesh. Returns false with no mesh when there are no sources or a step fails.
bool NavMesh::Build() {
    auto started = std::chrono::steady_clock::now();
    // Defaults apply when no enabled surface is found.
    settings = NavMeshSettings{};
    // The first enabled surface on an active object, in scene order; a disabled one gives nothing.
    for (NavMeshSurface* surface : GameObject::FindObjectsOfType<NavMeshSurface>()) {
        if (!surface->IsActiveAndEnabled()) continue;
        settings = surface->Settings();
        break;
    }
    // Both versions are taken before collecting, so a change that arrives while sources are
    // gathered leaves a mismatch and leads to another build. Recording them afterwards would lose
    // that change.
    builtPhysicsVersion = PhysicsWorld::Get().NavigationVersion();
    builtOwnVersion = ownVersion;
    ++builds;
    std::vector<NavMeshBuildSource> sources = CollectSources();

    // The query points into the mesh, so it goes first; the gates hold polygon references that
    // mean nothing in a new mesh.
    query.reset();
    mesh.reset();
    gates.clear();
    // An empty scene is a normal case and logs no warning.
    if (sources.empty()) return false;
    NavMeshBuilder::Result result = NavMeshBuilder::Build(settings, sources);
    if (!result.mesh) {
        Log::Warning("The navigation mesh could not be built from {} shapes: {}.", sources.size(), result.error);
        return false;
    }
    // 1000 polygons ask for 2000 nodes and get 4096; 10000 get 20000; 40000 ask for 80000 and are
    // held to 65535.
    int nodes = Math::Clamp(result.polygons * NodesPerPolygon, MinNodes, MaxNodes);
    if (result.polygons * NodesPerPolygon > MaxNodes) {
        Log::Warning("The navigation mesh has {} polygons; a path over more than {} of them comes back partial.",
                     result.polygons, MaxNodes / NodesPerPolygon);
    }
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(result.mesh.get(), nodes))) {
        Log::Error("The navigation mesh was built but its queries could not be set up.");
        query.reset();
        return false;
    }
    // Moving the owner does not move the mesh itself, so the pointer given to the query stays
    // valid.
    mesh = std::move(result.mesh);
    // Sized once per build, so that CalculatePath can reuse the buffers without allocating.
    pathPolys.resize(static_cast<std::size_t>(nodes));
    // Each polygon of a path turns it at most once, besides its start and its end.
    straightPath.resize(static_cast<std::size_t>(nodes + 2) * 3);
    // gatePolys has one entry per gate source, in source order, so g advances only on gates: in
    // ground, gate, obstacle, gate the gates take entries 0 and 1.
    std::size_t g = 0;
    for (const NavMeshBuildSource& s : sources) {
        if (s.kind != NavMeshBuildSource::Kind::Gate) continue;
        // Starts as open; SyncGates below closes those whose collider is active.
        gates.push_back(Gate{s.gate, std::move(result.gatePolys[g++]), false});
    }
    // The polygons are new, so the version moves even if no gate turns out to be closed.
    ++gateVersion;
    SyncGates();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("The navigation mesh was built: {} tiles, {} polygons, {} gates, in {:.1f} ms.", result.tiles,
              result.polygons, gates.size(), ms);
    return true;
}

void NavMesh::Refresh() {
    // Building runs provider code that may query the mesh. Such a nested call returns here and
    // works with the mesh as it stands instead of starting a second build.
    if (refreshing) return;
    refreshing = true;
    // Surfaces and providers tell of their changes, colliders through the physics world: comparing two
    // counters is all an up-to-date mesh costs.
    if (PhysicsWorld::Get().NavigationVersion() != builtPhysicsVersion || ownVersion != builtOwnVersion) Build();
    // Gates are polled on each refresh, whether or not a rebuild took place.
    SyncGates();
    refreshing = false;
}

void NavMesh::SyncGates() {
    if (!mesh) return;
    bool changed = false;
    for (Gate& gate : gates) {
        Collider* c = gate.collider.Get();
        // A gate is closed while its collider is active and still has the gate role; a destroyed
        // or disabled collider leaves the way open.
        bool closed = c && c->IsActiveAndEnabled() && c->Navigation() == Collider::NavigationRole::Gate;
        if (closed != gate.closed) {
            gate.closed = closed;
            changed = true;
        }
    }
    // Polygon flags are rewritten only when some gate has changed state.
    if (!changed) return;
    ++gateVersion;
    // A polygon shared by two gates is shut while either is closed.
    for (const Gate& gate : gates) {
        for (dtPolyRef ref : gate.polys) {
            unsigned short flags = 0;
            if (dtStatusSucceed(mesh->getPolyFlags(ref, &flags))) {
                // Clears just the closed bit and keeps the area bits. All gates are cleared before
                // any is closed: in a single pass, an open gate could reopen a polygon that a
                // closed one shares with it.
                mesh->setPolyFlags(ref, flags & static_cast<unsigned short>(~NavMeshBuilder::ClosedFlag));
            }
        }
    }
    for (const Gate& gate : gates) {
        if (!gate.closed) continue;
        for (dtPolyRef ref : gate.polys) {
            unsigned short flags = 0;
            if (dtStatusSucceed(mesh->getPolyFlags(ref, &flags))) {
                mesh->setPolyFlags(ref, flags | NavMeshBuilder::ClosedFlag);
            }
        }
    }
}

bool NavMesh::IsBuilt() {
    Refresh();
    return mesh != nullptr;
}

// Detour accepts a polygon that has at least one included flag and no excluded one, so a mask of 0
// admits nothing and closed gates are barred whatever the mask.
dtQueryFilter NavMesh::Filter(int areaMask) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask) & NavMeshBuilder::AreaFlags);
    filter.setExcludeFlags(NavMeshBuilder::ClosedFlag);
    return filter;
}

bool NavMesh::FindNearest(const Vector3& point, float maxDistance, const dtQueryFilter& filter, dtPolyRef& ref,
                          Vector3& nearest) {
    ref = 0;
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!query || !(maxDistance >= 0)) return false;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return false;
    // Small boxes first: most points are close to the mesh, and a point found no farther than the box's half
    // size is the nearest of all.
    float extent = Math::Min(2.0f, maxDistance);
    // With maxDistance 50 the half sizes tried are 2, 16 and 50.
    for (;;) {
        const float center[3] = {point.x, point.y, point.z};
        // The floor gives the box some volume even when maxDistance is 0.
        const float halfExtents[3] = {Math::Max(extent, 0.01f), Math::Max(extent, 0.01f), Math::Max(extent, 0.01f)};
        float found[3];
        dtPolyRef candidate = 0;
        // Detour reports success with a zero reference when the box holds no matching polygon, so
        // both are checked.
        if (dtStatusSucceed(query->findNearestPoly(center, halfExtents, &filter, &candidate, found)) && candidate) {
            Vector3 p = FromDetour(found);
            float distance = Vector3::Distance(p, point);
            // A box reaches farther at its corners than along its axes: at half size 2 a point
            // found 3 away may hide one 2.5 away just outside a face. Such a find is accepted only
            // from the last box.
            if (distance <= extent || extent >= maxDistance) {
                // The last box's corners also lie beyond maxDistance.
                if (distance > maxDistance) return false;
                ref = candidate;
                nearest = p;
                return true;
            }
        }
        if (extent >= maxDistance) return false;
        extent = Math::Min(extent * 8.0f, maxDistance);
    }
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    Refresh();
    // Reset first, so a failed search leaves a default hit and not the previous one.
    hit = NavMeshHit{};
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(source, maxDistance, Filter(areaMask), ref, nearest)) return false;
    hit.position = nearest;
    hit.distance = Vector3::Distance(nearest, source);
    hit.hit = true;
    return true;
}

// Returns true for a partial path as well; callers that must arrive have to check the status. On
// failure the path is empty and Invalid.
bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask) {
    Refresh();
    path.corners.clear();
    path.status = NavMeshPath::Status::Invalid;
    dtQueryFilter filter = Filter(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    // Both ends are moved onto the mesh first, each within its own search distance.
    if (!FindNearest(from, StartSearchDistance, filter, startRef, start)) return false;
    if (!FindNearest(to, DestinationSearchDistance, filter, endRef, end)) return false;

    dtPolyRef* polys = pathPolys.data();
    int polyCount = 0;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    dtStatus status =
        query->findPath(startRef, endRef, s, e, &filter, polys, &polyCount, static_cast<int>(pathPolys.size()));
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // A path counts as partial if Detour says so, if the buffer filled up, or if its last polygon
    // is not the destination's.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ||
                   polys[polyCount - 1] != endRef;
    if (partial) {
        // The way ends short of the destination: at the reachable point nearest it.
        float closest[3];
        if (dtStatusSucceed(query->closestPointOnPoly(polys[polyCount - 1], e, closest, nullptr))) dtVcopy(e, closest);
    }
    float* straight = straightPath.data();
    int cornerCount = 0;
    // Reduces the chain of polygons to the corners where the way bends, with the start and end
    // points included.
    status = query->findStraightPath(s, e, polys, polyCount, straight, nullptr, nullptr, &cornerCount,
                                     static_cast<int>(straightPath.size() / 3));
    if (dtStatusFailed(status) || cornerCount == 0) return false;
    // Corners cut off at the end of the buffer leave a path that stops short: it is reported as such.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) partial = true;
    // Each corner takes three floats in the buffer.
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromDetour(&straight[i * 3]));
    path.status = partial ? NavMeshPath::Status::Partial : NavMeshPath::Status::Complete;
    return true;
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
    // Adding an agent twice has no effect, so it is never advanced twice in a step.
    for (const auto& a : agents) {
        if (a.Get() == &agent) return;
    }
    agents.emplace_back(&agent);
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    // Also drops references whose agent no longer exists.
    std::erase_if(agents, [&](const Ref<NavMeshAgent>& a) { return a.Get() == &agent || !a; });
}

void NavMesh::StepAgents() {
    // With no agents the mesh is not refreshed here, so a stale one waits for a query or a settle.
    if (agents.empty()) return;
    // Refreshed once before the loop, so agents start the step on a current mesh and current
    // gates.
    Refresh();
    float dt = Time::DeltaTime();
    for (std::size_t i = 0; i < agents.size(); ++i) {
        if (NavMeshAgent* agent = agents[i].Get()) agent->Advance(dt, *this);
    }
    // Dead references are dropped after the loop, where removal cannot shift the index and skip an
    // agent.
    std::erase_if(agents, [](const Ref<NavMeshAgent>& a) { return !a; });
}

}  // namespace engine

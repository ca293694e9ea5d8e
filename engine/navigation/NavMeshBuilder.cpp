/*
 * Turns the build sources into a tiled Detour mesh. Build measures the ground, fixes the voxel
 * settings and the tile grid in a Plan, and lets a few threads run BuildTile, which takes one tile
 * through Recast's steps into its own TileOutput. Once the threads are joined, the calling thread
 * alone adds the tiles to the mesh in grid order and turns each tile's gate polygon indices into
 * mesh-wide references, grouped by gate. The Plan is only read while the threads run, so they need
 * no lock. One failed tile fails the whole build, and the result then carries an error and no
 * mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/math/Math.h"

namespace engine {
namespace {

// The Recast area of gate voxels; it keeps gate polygons apart from the rest so each can be switched.
constexpr unsigned char GateArea = 1;
// Six is also the most vertices Detour accepts in a polygon, so this can be lowered but not
// raised.
constexpr int VertsPerPoly = 6;
// The machine is shared with the rest of the game; a few threads take most of the gain.
constexpr unsigned MaxBuildThreads = 4;

// A rectangle on the ground plane, with world z in the vectors' y. It starts inside out, so the
// first Add sets it, and one that was never added to fails min <= max, which is how Build notices
// that there is no ground.
struct Bounds2 {
    Vector2 min{Math::Infinity, Math::Infinity};
    Vector2 max{Math::NegativeInfinity, Math::NegativeInfinity};
    void Add(const Footprint& f) {
        min = Vector2::Min(min, f.Min());
        max = Vector2::Max(max, f.Max());
    }
    // Rectangles that only touch count as overlapping.
    bool Overlaps(Vector2 otherMin, Vector2 otherMax) const {
        return !(max.x < otherMin.x || min.x > otherMax.x || max.y < otherMin.y || min.y > otherMax.y);
    }
};

Footprint Grown(Footprint f, float by) {
    if (f.kind == Footprint::Kind::Circle) {
        f.radius += by;
    } else {
        f.halfExtents += Vector2(by, by);
    }
    return f;
}

// Lays the outline out as the flat x, y, z triples Recast reads: the outline's y becomes world z,
// and every vertex gets the same height. Obstacles and gates pass 0, since rcMarkConvexPolyArea
// takes its height range separately.
std::vector<float> PolygonVerts(const Footprint& f, float y) {
    std::vector<float> verts;
    for (Vector2 p : f.Outline(16)) {
        verts.push_back(p.x);
        verts.push_back(y);
        verts.push_back(p.y);
    }
    return verts;
}

// Frees what Recast allocated for one tile, whatever step the tile's build stopped at.
struct TileWork {
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    ~TileWork() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
    }
};

// What the tile builds share. It refers to the caller's settings and sources instead of copying
// them, so both must outlive the threads.
struct Plan {
    const NavMeshSettings& settings;
    const std::vector<NavMeshBuildSource>& sources;
    // In the order the gates have among the sources; entry g here belongs to gatePolys[g] in the
    // result.
    std::vector<const NavMeshBuildSource*> gates;
    rcConfig config{};
    float originX = 0, originZ = 0, minY = 0, maxY = 0;
    float tileWorld = 0;
};

// What one tile's build gives: Detour's data (none for an empty tile) and the tile's gate polygons by index
// with their middles, or why it failed.
struct TileOutput {
    // Allocated by Detour and not freed by this struct: Build either hands it to the mesh or frees
    // it.
    unsigned char* data = nullptr;
    int dataSize = 0;
    int polygons = 0;
    std::vector<std::pair<int, Vector2>> gatePolys;
    std::string error;
};

// Builds one tile; false with a reason when Recast refuses, true with no data when the tile is empty.
bool BuildTile(const Plan& plan, int tx, int tz, TileOutput& out) {
    TileWork work;
    std::string& error = out.error;
    rcContext context(false);
    // A copy, because the bounds differ per tile while other threads read the plan.
    rcConfig cfg = plan.config;
    const float cs = cfg.cs;
    // The voxel box reaches a border beyond the tile on each side, so erosion and regions see the
    // neighbouring ground and tiles meet at their seams. With cells of 0.25, 64 cells a tile and a
    // border of 5, tile 1 covers 16 to 32 from the origin and its box covers 14.75 to 33.25.
    cfg.bmin[0] = plan.originX + static_cast<float>(tx) * plan.tileWorld - static_cast<float>(cfg.borderSize) * cs;
    cfg.bmin[1] = plan.minY;
    cfg.bmin[2] = plan.originZ + static_cast<float>(tz) * plan.tileWorld - static_cast<float>(cfg.borderSize) * cs;
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * cs;
    cfg.bmax[1] = plan.maxY;
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * cs;
    Vector2 tileMin(cfg.bmin[0], cfg.bmin[2]);
    Vector2 tileMax(cfg.bmax[0], cfg.bmax[2]);

    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavMeshBuildSource& s : plan.sources) {
        if (s.kind != NavMeshBuildSource::Kind::Ground) continue;
        Bounds2 b;
        b.Add(s.outline);
        if (!b.Overlaps(tileMin, tileMax)) continue;
        int first = static_cast<int>(verts.size() / 3);
        std::vector<float> polygon = PolygonVerts(s.outline, s.outline.top);
        verts.insert(verts.end(), polygon.begin(), polygon.end());
        int count = static_cast<int>(polygon.size() / 3);
        // Recast keeps triangles whose winding faces up in its frame: the outline's order, reversed.
        for (int i = 1; i + 1 < count; ++i) {
            // A fan around the first vertex, which needs a convex outline. Four points starting at
            // vertex 8 give (8, 10, 9) and (8, 11, 10).
            tris.insert(tris.end(), {first, first + i + 1, first + i});
        }
    }
    if (tris.empty()) return true;

    work.heightfield = rcAllocHeightfield();
    if (!work.heightfield ||
        !rcCreateHeightfield(&context, *work.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, cfg.ch)) {
        error = "out of memory for the voxel grid";
        return false;
    }
    // 0 is Recast's unwalkable area; the next call raises the triangles that are flat enough to
    // its walkable area, which differs from GateArea.
    std::vector<unsigned char> areas(tris.size() / 3, 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts.data(), static_cast<int>(verts.size() / 3),
                            tris.data(), static_cast<int>(areas.size()), areas.data());
    if (!rcRasterizeTriangles(&context, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *work.heightfield, cfg.walkableClimb)) {
        error = "the ground could not be rasterised";
        return false;
    }
    // This filter comes first because it can make spans walkable again and would otherwise undo
    // the ledge filter.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *work.heightfield);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *work.heightfield);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *work.heightfield);

    work.compact = rcAllocCompactHeightfield();
    if (!work.compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb,
                                                    *work.heightfield, *work.compact)) {
        error = "the compact voxel grid could not be built";
        return false;
    }
    // Later steps need only the compact grid, so this memory is released early, as several tiles
    // may be in work at once. The pointer is cleared so that TileWork does not free it again.
    rcFreeHeightField(work.heightfield);
    work.heightfield = nullptr;

    const float agentHeight = plan.settings.agentHeight;
    // Obstacles go before the erosion, so the agent radius is kept clear around them as around the edges.
    for (const NavMeshBuildSource& s : plan.sources) {
        if (s.kind != NavMeshBuildSource::Kind::Obstacle) continue;
        Bounds2 b;
        b.Add(s.outline);
        if (!b.Overlaps(tileMin, tileMax)) continue;
        std::vector<float> polygon = PolygonVerts(s.outline, 0);
        // Ground lower than the obstacle is cut too when an agent on it would reach the obstacle.
        // With a bottom at 3, a top at 4 and an agent height of 2, ground from 1 to 4 goes, while
        // ground at 0.5 stays.
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(polygon.size() / 3),
                             s.outline.bottom - agentHeight, s.outline.top, RC_NULL_AREA, *work.compact);
    }
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *work.compact)) {
        error = "the walkable area could not be eroded";
        return false;
    }
    for (const NavMeshBuildSource* s : plan.gates) {
        // Erosion is over by now, so the outline is grown by the agent radius to give a closed
        // gate the clearance an obstacle gets. Marking skips cells that are already unwalkable, so
        // a gate never brings back ground cut by an obstacle or the erosion.
        Footprint grown = Grown(s->outline, plan.settings.agentRadius);
        Bounds2 b;
        b.Add(grown);
        if (!b.Overlaps(tileMin, tileMax)) continue;
        std::vector<float> polygon = PolygonVerts(grown, 0);
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(polygon.size() / 3),
                             s->outline.bottom - agentHeight, s->outline.top, GateArea, *work.compact);
    }

    // The regions are grown from the distance field, so it has to come first. A region never spans
    // two areas, which keeps gate ground in polygons of its own.
    if (!rcBuildDistanceField(&context, *work.compact) ||
        !rcBuildRegions(&context, *work.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be built";
        return false;
    }
    work.contours = rcAllocContourSet();
    if (!work.contours || !rcBuildContours(&context, *work.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                           *work.contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        error = "the region contours could not be built";
        return false;
    }
    if (work.contours->nconts == 0) return true;
    work.polys = rcAllocPolyMesh();
    if (!work.polys || !rcBuildPolyMesh(&context, *work.contours, cfg.maxVertsPerPoly, *work.polys)) {
        error = "the polygons could not be built";
        return false;
    }
    if (work.polys->npolys == 0) return true;
    // Vertex indices are 16 bits wide and 0xffff marks an unused slot.
    if (work.polys->nverts >= 0xffff) {
        error = "a tile has too many vertices; use a smaller tile size";
        return false;
    }

    rcPolyMesh& pm = *work.polys;
    std::vector<unsigned short> flags(static_cast<std::size_t>(pm.npolys));
    for (int i = 0; i < pm.npolys; ++i) {
        flags[i] = NavMeshBuilder::WalkableFlag | (pm.areas[i] == GateArea ? NavMeshBuilder::GateFlag : 0);
    }
    // Detour's own area is 0 for every polygon; what sets gates apart from here on is their flag
    // and their entry in gatePolys.
    std::vector<unsigned char> polyAreas(static_cast<std::size_t>(pm.npolys), 0);

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = polyAreas.data();
    params.polyFlags = flags.data();
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    // The city is flat: the polygons' own heights are exact, and Detour triangulates them itself when it is
    // given no height detail.
    params.walkableHeight = plan.settings.agentHeight;
    // Detour takes these in world units, unlike the fields of the same names in rcConfig, which
    // count voxels.
    params.walkableRadius = plan.settings.agentRadius;
    params.walkableClimb = plan.settings.agentClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // The polygon mesh's bounds, not the config's: Recast has already taken the border off them,
    // and the vertices count from there.
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.dataSize)) {
        error = "Detour could not make the tile's data";
        return false;
    }
    out.polygons = pm.npolys;
    for (int i = 0; i < pm.npolys; ++i) {
        if (pm.areas[i] != GateArea) continue;
        // Each polygon takes twice nvp entries, its vertices and then its neighbours, so with nvp
        // 6 polygon 3 starts at entry 36. Polygons with fewer vertices are filled up with
        // RC_MESH_NULL_IDX.
        const unsigned short* p = &pm.polys[i * 2 * pm.nvp];
        Vector2 middle;
        int n = 0;
        for (; n < pm.nvp && p[n] != RC_MESH_NULL_IDX; ++n) {
            const unsigned short* v = &pm.verts[p[n] * 3];
            // Vertices are in cells from the tile's corner: x 20 with a corner at 16 and cells of
            // 0.25 lies at 21.
            middle += Vector2(pm.bmin[0] + v[0] * cs, pm.bmin[2] + v[2] * cs);
        }
        if (n > 0) out.gatePolys.emplace_back(i, middle / static_cast<float>(n));
    }
    return true;
}

}  // namespace

void NavMeshBuilder::DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshBuilder::Result NavMeshBuilder::Build(const NavMeshSettings& settings,
                                             const std::vector<NavMeshBuildSource>& sources) {
    Result result;
    Plan plan{settings, sources, {}, {}};
    Bounds2 bounds;
    float minY = Math::Infinity, maxY = Math::NegativeInfinity;
    for (const NavMeshBuildSource& s : sources) {
        if (s.kind == NavMeshBuildSource::Kind::Gate) plan.gates.push_back(&s);
        if (s.kind != NavMeshBuildSource::Kind::Ground) continue;
        bounds.Add(s.outline);
        minY = Math::Min(minY, s.outline.top);
        maxY = Math::Max(maxY, s.outline.top);
    }
    // Sized before the first early return, so there is a list for each gate even when the build
    // fails.
    result.gatePolys.resize(plan.gates.size());
    if (!(bounds.min.x <= bounds.max.x)) {
        result.error = "there is no ground to walk on";
        return result;
    }
    const float cs = settings.CellSize();
    const float ch = settings.cellHeight;
    // The negated comparisons also turn away NaN, and the cell sizes are divided by below.
    if (!(cs > 0) || !(ch > 0) || !(settings.agentHeight > 0) || settings.agentRadius < 0 || settings.tileSize < 16) {
        result.error = "the settings are out of range (cell sizes and agent height above 0, tiles of 16 or more)";
        return result;
    }

    rcConfig& cfg = plan.config;
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = 45;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it would not fit. A height of 2 in cells of 0.3 gives 7, a climb of 0.5 gives 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = VertsPerPoly;
    cfg.tileSize = settings.tileSize;
    // The border must exceed the walkable radius, or erosion from the edge of the voxel box would
    // reach into the tile itself.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;

    plan.tileWorld = static_cast<float>(cfg.tileSize) * cs;
    plan.originX = bounds.min.x;
    plan.originZ = bounds.min.y;
    // The margins keep the ground off the floor and ceiling of the voxel box, with an agent's
    // height free above the highest ground.
    plan.minY = minY - 1.0f;
    plan.maxY = maxY + settings.agentHeight + 1.0f;
    const int tilesX = Math::Max(1, static_cast<int>(std::ceil((bounds.max.x - bounds.min.x) / plan.tileWorld)));
    const int tilesZ = Math::Max(1, static_cast<int>(std::ceil((bounds.max.y - bounds.min.y) / plan.tileWorld)));
    const long long tileCount = static_cast<long long>(tilesX) * tilesZ;
    // The bits needed to number the tiles: 35 tiles take 6. The limit of 14 allows 16384 tiles and
    // still leaves 8 bits, 256 polygons, for each.
    int tileBits = 0;
    while ((1ll << tileBits) < tileCount) ++tileBits;
    if (tileBits > 14) {
        result.error = "the ground is too large for its tiles; use a larger tile or cell size";
        return result;
    }

    // Tiles are independent until they join the mesh, so they are built on a few threads and joined in order.
    std::vector<TileOutput> outputs(static_cast<std::size_t>(tileCount));
    // Hands each tile index to exactly one thread. The outputs have their full size beforehand and
    // a thread writes only to the entry it drew.
    std::atomic<int> nextTile{0};
    auto work = [&] {
        for (int k; (k = nextTile++) < static_cast<int>(tileCount);) {
            TileOutput& out = outputs[static_cast<std::size_t>(k)];
            try {
                // A failure always leaves a text, because the joining loop knows failed tiles by
                // their error alone.
                if (!BuildTile(plan, k % tilesX, k / tilesX, out) && out.error.empty()) out.error = "unknown failure";
            } catch (const std::exception& e) {
                out.error = e.what();
            }
        }
    };
    // The calling thread is one of these, so one fewer is started. hardware_concurrency may return
    // 0, hence the inner max.
    unsigned threads = std::min<unsigned>({MaxBuildThreads, std::max(1u, std::thread::hardware_concurrency()),
                                           static_cast<unsigned>(tileCount)});
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    // Only for exits before the first addTile; after that the mesh owns the data of the tiles it
    // took.
    auto freeAll = [&] {
        for (TileOutput& out : outputs) dtFree(out.data);
    };

    // A polygon's reference holds its tile and its place in the tile in 22 bits (the rest tell stale references
    // apart): the more tiles, the fewer polygons each may have. A tile with more would alias its neighbours'.
    const int maxPolys = 1 << (22 - tileBits);
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        if (outputs[k].polygons <= maxPolys) continue;
        result.error = "tile (" + std::to_string(k % static_cast<std::size_t>(tilesX)) + ", " +
                       std::to_string(k / static_cast<std::size_t>(tilesX)) + ") has " +
                       std::to_string(outputs[k].polygons) + " polygons, more than the " + std::to_string(maxPolys) +
                       " a mesh of " + std::to_string(tileCount) + " tiles allows; use a larger cell size";
        freeAll();
        return result;
    }
    DetourMesh mesh(dtAllocNavMesh());
    dtNavMeshParams meshParams{};
    // Origin and tile size must match those BuildTile used, since Detour finds the tile under a
    // point from them.
    meshParams.orig[0] = plan.originX;
    meshParams.orig[1] = plan.minY;
    meshParams.orig[2] = plan.originZ;
    meshParams.tileWidth = plan.tileWorld;
    meshParams.tileHeight = plan.tileWorld;
    meshParams.maxTiles = static_cast<int>(tileCount);
    meshParams.maxPolys = maxPolys;
    if (!mesh || dtStatusFailed(mesh->init(&meshParams))) {
        result.error = "Detour could not set up the mesh";
        freeAll();
        return result;
    }

    // The first failure in grid order is the one reported, whichever thread met it first. The loop
    // then goes on only to free the remaining data.
    std::string failure;
    for (int k = 0; k < static_cast<int>(tileCount); ++k) {
        TileOutput& out = outputs[static_cast<std::size_t>(k)];
        std::string tile = "tile (" + std::to_string(k % tilesX) + ", " + std::to_string(k / tilesX) + ")";
        if (!failure.empty() || !out.error.empty()) {
            if (failure.empty()) failure = tile + ": " + out.error;
            dtFree(out.data);
            continue;
        }
        if (!out.data) continue;
        dtTileRef tileRef = 0;
        // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; when it fails the
        // data is still ours to free. Adding a tile also links it to the neighbours already in the
        // mesh.
        if (dtStatusFailed(mesh->addTile(out.data, out.dataSize, DT_TILE_FREE_DATA, 0, &tileRef))) {
            dtFree(out.data);
            failure = tile + " could not be added";
            continue;
        }
        ++result.tiles;
        result.polygons += out.polygons;
        // The base reference has its polygon bits at 0, so or-ing in an index gives that polygon's
        // reference. It exists only once the tile is in the mesh, which is why BuildTile hands
        // over bare indices.
        dtPolyRef base = mesh->getPolyRefBase(mesh->getTileByRef(tileRef));
        for (const auto& [index, middle] : out.gatePolys) {
            // The gates whose grown outline holds the polygon's middle, else the nearest one.
            dtPolyRef ref = base | static_cast<dtPolyRef>(index);
            std::size_t nearest = 0;
            float nearestDistance = Math::Infinity;
            bool inside = false;
            for (std::size_t g = 0; g < plan.gates.size(); ++g) {
                Footprint grown = Grown(plan.gates[g]->outline, settings.agentRadius);
                if (grown.Contains(middle)) {
                    // No break here: where grown gates overlap, the polygon goes to each of them.
                    result.gatePolys[g].push_back(ref);
                    inside = true;
                }
                float d = (grown.center - middle).SqrMagnitude();
                if (d < nearestDistance) {
                    nearestDistance = d;
                    nearest = g;
                }
            }
            // Voxel rounding and outline simplification can put a middle just outside its gate;
            // the fallback keeps such a polygon from belonging to no gate.
            if (!inside && !plan.gates.empty()) result.gatePolys[nearest].push_back(ref);
        }
    }
    if (!failure.empty()) {
        result.error = failure;
        return result;
    }
    // An empty tile is no failure by itself, so a mesh in which all of them are empty is caught
    // here.
    if (result.tiles == 0) {
        result.error = "no walkable polygon is left once the obstacles are cut out";
        return result;
    }
    // The only place the result gets its mesh; on the earlier returns the local one is destroyed
    // along with the tiles it took.
    result.mesh = std::move(mesh);
    return result;
}

}  // namespace engine

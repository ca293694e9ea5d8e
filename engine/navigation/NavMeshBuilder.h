#pragma once
// Builds a Detour navigation mesh with Recast from ground, obstacle and gate outlines, tile by tile. Every
// polygon is of the walkable area; the polygons inside a gate (its outline grown by the agent radius) carry
// the gate flag and are listed per gate, so that closing a gate is a change of flags and not a rebuild.
#include <DetourNavMesh.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshBuilder {
public:
    // Polygon flags: the one area the city has, the gate polygons, and closed gate polygons (left out of
    // every query).
    static constexpr unsigned short WalkableFlag = 1 << 0;
    static constexpr unsigned short GateFlag = 1 << 14;
    static constexpr unsigned short ClosedFlag = 1 << 15;
    static constexpr unsigned short AreaFlags = 0x3fff;

    struct DetourMeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

    struct Result {
        DetourMesh mesh;                               // none when nothing could be built
        std::vector<std::vector<dtPolyRef>> gatePolys;  // per gate source, in the order given
        int tiles = 0;
        int polygons = 0;
        std::string error;                             // why there is no mesh
    };

    static Result Build(const NavMeshSettings& settings, const std::vector<NavMeshBuildSource>& sources);
};

}  // namespace engine

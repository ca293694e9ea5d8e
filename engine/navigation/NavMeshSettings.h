#pragma once
// How the navigation mesh is built: the size of the agents it is made for and the fineness of the voxels
// Recast samples the city with.
#include "engine/data/FieldVisitor.h"

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest ledge an agent walks up.
    float agentClimb = 0.4f;
    // Voxel edge on the ground; 0 takes half the agent radius.
    float cellSize = 0;
    float cellHeight = 0.2f;
    // Tile edge in voxels; the mesh is built tile by tile, so a large city never needs one huge grid.
    int tileSize = 128;

    float CellSize() const { return cellSize > 0 ? cellSize : agentRadius * 0.5f; }

    void VisitFields(FieldVisitor& v) {
        Field(v, "agentRadius", agentRadius);
        Field(v, "agentHeight", agentHeight);
        Field(v, "agentClimb", agentClimb);
        Field(v, "cellSize", cellSize);
        Field(v, "cellHeight", cellHeight);
        Field(v, "tileSize", tileSize);
    }
    bool operator==(const NavMeshSettings&) const = default;
};

}  // namespace engine

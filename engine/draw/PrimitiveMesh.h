#pragma once
// The unit meshes of the primitive shapes, each filling the box from -0.5 to 0.5 on every axis (a renderer's
// size scales it): box, sphere, capsule (upright), cylinder (upright, 16 sides), plane (the face y = 0) and
// quad (the face z = 0). Triangles as position and normal per vertex.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

struct PrimitiveMesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };
    std::vector<Vertex> vertices;  // three per triangle

    std::size_t TriangleCount() const { return vertices.size() / 3; }
    // The mesh of a shape; shapes without a mesh of their own get the box.
    static const PrimitiveMesh& Of(Renderer::Shape shape);
    // A flat disc of diameter 1 on the face y = 0, facing up: one layer, so a blended shadow darkens once.
    static const PrimitiveMesh& Disc();
};

}  // namespace engine

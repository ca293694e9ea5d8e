/*
 * Checks the built-in meshes against the contract that scaling relies on: each fits the box from
 * -0.5 to 0.5, so an object's size can be applied to it directly. Triangle counts are pinned
 * exactly and kept within 150, and flat shapes have to face the right way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/PrimitiveMesh.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    Renderer::Shape shape;
    std::size_t triangles;
    bool closed;  // a solid whose normals all point away from its centre
};

const Case Cases[] = {
    {"box", Renderer::Shape::Cube, 12, true},
    {"sphere", Renderer::Shape::Sphere, 140, true},
    {"capsule", Renderer::Shape::Capsule, 144, true},
    {"cylinder of 16 sides", Renderer::Shape::Cylinder, 64, true},
    {"plane", Renderer::Shape::Plane, 2, false},
    {"quad", Renderer::Shape::Quad, 2, false},
};

TEST(PrimitiveMesh, EachShapeFillsTheUnitBoxWithUnitNormalsWithinItsTriangleBudget) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const PrimitiveMesh& mesh = PrimitiveMesh::Of(c.shape);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        EXPECT_LE(mesh.TriangleCount(), 150u);
        // Starts turned inside out, beyond the box on both sides, so the first vertex replaces
        // both bounds.
        Vector3 lo(1, 1, 1), hi(-1, -1, -1);
        for (const PrimitiveMesh::Vertex& v : mesh.vertices) {
            lo = Vector3::Min(lo, v.position);
            hi = Vector3::Max(hi, v.position);
            EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
            if (c.closed) {
                // The centre is the origin, so a vertex's position is also its direction outwards,
                // and a negative product means that the normal points in. The tolerance lets
                // through rounding where the two are at right angles.
                EXPECT_GE(Vector3::Dot(v.normal, v.position), -1e-5f) << "a normal points inwards";
            }
        }
        // Flat shapes have no thickness; everything else reaches every face of the box.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(hi[axis], 0.5f + 1e-5f);
            EXPECT_GE(lo[axis], -0.5f - 1e-5f);
        }
        if (c.closed) {
            EXPECT_NEAR(hi.y, 0.5f, 1e-5f);
            EXPECT_NEAR(lo.y, -0.5f, 1e-5f);
            EXPECT_NEAR(hi.x, 0.5f, 1e-5f);
        }
    }
}

TEST(PrimitiveMesh, ThePlaneLiesFlatAndTheQuadFacesTheViewer) {
    for (const PrimitiveMesh::Vertex& v : PrimitiveMesh::Of(Renderer::Shape::Plane).vertices) {
        EXPECT_EQ(v.position.y, 0);
        EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    }
    for (const PrimitiveMesh::Vertex& v : PrimitiveMesh::Of(Renderer::Shape::Quad).vertices) {
        EXPECT_EQ(v.position.z, 0);
        EXPECT_EQ(v.normal, Vector3(0, 0, -1));  // towards a camera looking along +z
    }
}

TEST(PrimitiveMesh, ShapesWithoutAMeshOfTheirOwnGetTheBox) {
    // The addresses are compared: it is the very same mesh, not an equal copy.
    EXPECT_EQ(&PrimitiveMesh::Of(Renderer::Shape::None), &PrimitiveMesh::Of(Renderer::Shape::Cube));
}

}  // namespace

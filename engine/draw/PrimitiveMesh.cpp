/*
 * Builds the unit shapes as plain triangle lists with a normal at each vertex. Flat-sided shapes
 * come from Face, round ones from Revolve, which turns a profile of rings about the y axis. Each
 * mesh is made once, on first use, and handed out by reference for the rest of the program, so
 * callers share it and set size and place through their own matrices.
 */
#include "engine/draw/PrimitiveMesh.h"

#include <cmath>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;

void Triangle(PrimitiveMesh& m, const PrimitiveMesh::Vertex& a, const PrimitiveMesh::Vertex& b,
              const PrimitiveMesh::Vertex& c) {
    m.vertices.push_back(a);
    m.vertices.push_back(b);
    m.vertices.push_back(c);
}

// Makes a unit square half a unit out along the normal; u and v must be unit vectors square to it
// and to each other. Box gives opposite faces the same u and v, so these wind opposite ways seen
// from outside, and the normal alone tells which side is out.
void Face(PrimitiveMesh& m, Vector3 normal, Vector3 u, Vector3 v) {
    Vector3 c = normal * 0.5f;
    Vector3 p00 = c - u * 0.5f - v * 0.5f, p10 = c + u * 0.5f - v * 0.5f;
    Vector3 p11 = c + u * 0.5f + v * 0.5f, p01 = c - u * 0.5f + v * 0.5f;
    Triangle(m, {p00, normal}, {p10, normal}, {p11, normal});
    Triangle(m, {p00, normal}, {p11, normal}, {p01, normal});
}

PrimitiveMesh Box() {
    PrimitiveMesh m;
    Face(m, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Face(m, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Face(m, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    Face(m, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    Face(m, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    Face(m, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    return m;
}

// A surface of revolution about y from the profile: ring i has radius r(i) at height y(i) with the normal's
// radial and vertical parts; quads between rings, a ring of radius 0 closes into triangles.
struct Ring {
    float radius, y, normalRadial, normalY;
};

PrimitiveMesh Revolve(const std::vector<Ring>& rings, int sides) {
    PrimitiveMesh m;
    auto at = [&](const Ring& r, int side) {
        float a = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
        float cs = std::cos(a), sn = std::sin(a);
        return PrimitiveMesh::Vertex{{r.radius * cs, r.y, r.radius * sn}, {r.normalRadial * cs, r.normalY, r.normalRadial * sn}};
    };
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& lo = rings[i];
        const Ring& hi = rings[i + 1];
        for (int s = 0; s < sides; ++s) {
            auto a = at(lo, s), b = at(lo, s + 1), c = at(hi, s + 1), d = at(hi, s);
            // Where a ring has radius 0 its two corners coincide, so the triangle that would have
            // no area is left out. The test needs an exact zero, not merely a small radius.
            if (lo.radius > 0) Triangle(m, a, b, c);
            if (hi.radius > 0) Triangle(m, a, c, d);
        }
    }
    return m;
}

PrimitiveMesh Sphere() {
    constexpr int Stacks = 8, Slices = 10;  // 140 triangles
    std::vector<Ring> rings;
    for (int i = 0; i <= Stacks; ++i) {
        // Runs from the bottom pole to the top in steps of 22.5 degrees; at i = 2 the angle is -45
        // degrees, giving radius and depth of about 0.354.
        float phi = -Pi / 2 + Pi * static_cast<float>(i) / Stacks;
        float c = std::cos(phi), s = std::sin(phi);
        // The poles are set to 0 outright, because the cosine of a rounded quarter turn may leave
        // a tiny remainder and Revolve would then add slivers.
        rings.push_back({i == 0 || i == Stacks ? 0 : 0.5f * c, 0.5f * s, c, s});
    }
    return Revolve(rings, Slices);
}

PrimitiveMesh Capsule() {
    // Hemispheres of a quarter of the height each around a straight middle half; 144 triangles.
    constexpr int CapStacks = 3, Slices = 12;
    std::vector<Ring> rings;
    for (int i = 0; i <= CapStacks; ++i) {
        float phi = -Pi / 2 + (Pi / 2) * static_cast<float>(i) / CapStacks;
        float c = std::cos(phi), s = std::sin(phi);
        // The caps are 0.25 high but 0.5 in radius, so they become round when the height is scaled
        // to twice the width. The normals are those of the round cap.
        rings.push_back({i == 0 ? 0 : 0.5f * c, -0.25f + 0.25f * s, c, s});
    }
    // Starts again at angle 0, repeating the widest ring at y 0.25 after the one at -0.25; the
    // quads between these two are the straight middle.
    for (int i = 0; i <= CapStacks; ++i) {
        float phi = (Pi / 2) * static_cast<float>(i) / CapStacks;
        float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({i == CapStacks ? 0 : 0.5f * c, 0.25f + 0.25f * s, c, s});
    }
    return Revolve(rings, Slices);
}

PrimitiveMesh Cylinder() {
    constexpr int Sides = 16;
    // Caps as their own rings, so the side's normals stay radial.
    PrimitiveMesh side = Revolve({{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, Sides);
    PrimitiveMesh bottom = Revolve({{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}}, Sides);
    PrimitiveMesh top = Revolve({{0.5f, 0.5f, 0, 1}, {0, 0.5f, 0, 1}}, Sides);
    side.vertices.insert(side.vertices.end(), bottom.vertices.begin(), bottom.vertices.end());
    side.vertices.insert(side.vertices.end(), top.vertices.begin(), top.vertices.end());
    return side;
}

PrimitiveMesh Flat(Vector3 normal, Vector3 u, Vector3 v) {
    PrimitiveMesh m;
    Face(m, normal, u, v);
    // Lies on its plane through the centre rather than half a unit out.
    for (auto& vertex : m.vertices) vertex.position = vertex.position - normal * 0.5f;
    return m;
}

}  // namespace

const PrimitiveMesh& PrimitiveMesh::Of(Renderer::Shape shape) {
    // Built together at the first call, whichever shape is asked for.
    static const PrimitiveMesh box = Box(), sphere = Sphere(), capsule = Capsule(), cylinder = Cylinder(),
                               plane = Flat({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), quad = Flat({0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    switch (shape) {
        case Renderer::Shape::Sphere: return sphere;
        case Renderer::Shape::Capsule: return capsule;
        case Renderer::Shape::Cylinder: return cylinder;
        case Renderer::Shape::Plane: return plane;
        case Renderer::Shape::Quad: return quad;
        default: return box;
    }
}

const PrimitiveMesh& PrimitiveMesh::Disc() {
    // Lies at y 0 with radius 0.5, so a scale of twice the wanted radius sizes it. The inner ring
    // has radius 0, which leaves 16 triangles meeting at the centre.
    static const PrimitiveMesh disc = Revolve({{0.5f, 0, 0, 1}, {0, 0, 0, 1}}, 16);
    return disc;
}

}  // namespace engine

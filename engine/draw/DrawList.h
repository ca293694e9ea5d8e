#pragma once
// What one frame draws of the world, built from the scene without touching OpenGL: the visible renderers'
// shapes in batches of one shape and one material (each batch one instanced draw), the blob shadows, the
// sprites, line and trail strips and particles as coloured triangles (sprites with pictures as pictured ones),
// and the debug lines. The window's drawer
// uploads it as it stands.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

// The one fixed light: a direction towards the light and how much of a colour it and the ambient give. A face
// turned to the sky shows its colour times UpFaceFactor (before fog).
struct Lighting {
    static constexpr Vector3 TowardsLight{0.3f, 0.9f, -0.3162278f};  // unit length
    static constexpr float Ambient = 0.5f;
    static constexpr float Diffuse = 0.5f;
    static constexpr float UpFaceFactor = Ambient + Diffuse * 0.9f;  // 0.95
    // Behind the world, and what fog fades towards.
    static constexpr Color Sky{0.55f, 0.7f, 0.85f, 1.0f};
    static constexpr Color Magenta{1, 0, 1, 1};
    // How much of what lies below a blob shadow takes away.
    static constexpr float ShadowAlpha = 0.45f;
};

struct ShapeInstance {
    Matrix4x4 model;  // the unit shape to the world: the object's pose and scale times the renderer's size
    Color color;      // alpha below 1 blends
    Color emission;   // added after the lighting
};

struct DrawBatch {
    Renderer::Shape shape = Renderer::Shape::Cube;
    const Material* material = nullptr;  // none: the magenta stand-in
    bool lit = true;
    bool translucent = false;  // its material's alpha is below 1: blended after the opaque world, farthest first
    std::vector<ShapeInstance> instances;
};

struct DrawLine {
    Vector3 start, end;
    Color color;
};

// A corner of the unlit, blended triangles: sprites, line and trail strips, particles.
struct ColorVertex {
    Vector3 position;
    Color color;
};

// A corner of a pictured triangle (the UI's, and the world's sprites with pictures): coloured, and where uv.x is
// not negative, times what it samples (y down from the first row) of its batch's texture, or of the coverage
// atlas (glyphs and generated pictures) as alpha.
struct UiVertex {
    Vector3 position;
    Color color;
    Vector2 uv{-1, -1};
};

// A run of pictured triangles that sample one texture (none: the coverage atlas).
struct PictureBatch {
    Texture* texture = nullptr;
    std::size_t first = 0;  // into the vertices, three per triangle
    std::size_t count = 0;
};

struct DrawList {
    Matrix4x4 view;        // world to OpenGL's eye space
    Matrix4x4 projection;
    Vector3 eye;  // the camera's position
    bool fog = false;
    float fogStart = 0, fogEnd = 300;
    // Opaque shapes, in the order their first renderer was met, then the translucent ones.
    std::vector<DrawBatch> batches;
    std::vector<ShapeInstance> shadows;  // flat dark discs (PrimitiveMesh::Disc), blended over the opaque shapes
    std::vector<ColorVertex> strips;  // three per triangle, drawn after the shadows in one call
    std::vector<UiVertex> pictures;   // sprites with pictures, three per triangle, drawn after the strips
    std::vector<PictureBatch> pictureBatches;
    std::vector<DrawLine> lines;

    std::size_t DrawCalls() const;
    std::size_t InstanceCount() const;
};

}  // namespace engine

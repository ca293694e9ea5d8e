#pragma once
// What one frame draws of the UI, built from the canvases without touching OpenGL: coloured triangles (some
// textured by the glyph atlas) in batches, each batch one canvas's run of elements under one projection and one clip rectangle. The batches
// come back to front (the reverse of the event system's front-to-back ray-cast order), the elements of a
// canvas in hierarchy order, so what is drawn last is what a pointer hits first.
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// How a batch meets the stencil masks (engine/ui/Mask). A mask adds one to the stencil where its image
// covers, within the masks above it (Push), before what lies beneath it draws, and takes it away after
// (Pop, the same triangles again); masks counts the masks around the batch (for Push and Pop, around the
// mask's own object).
enum class UiStencil { Ignore, Inside, Outside, Push, Pop };

struct UiBatch {
    Matrix4x4 viewProjection;  // the canvas's world space to OpenGL's clip space
    bool depthTest = false;    // world-space canvases hide behind the world
    bool clipped = false;
    Rect clip;                 // in screen pixels from the bottom left, while clipped
    UiStencil stencil = UiStencil::Ignore;
    int masks = 0;
    bool writesColor = true;   // off for a mask that hides its image, and for every Pop
    Texture* texture = nullptr;  // the picture file the batch's corners sample; none: the coverage atlas
    std::size_t first = 0;     // into the vertices, three per triangle
    std::size_t count = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

}  // namespace engine

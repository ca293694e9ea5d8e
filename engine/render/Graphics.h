#pragma once
// Immediate drawing straight into the active render target (RenderTexture::Active, or the screen), as the
// toolbox's full-screen effects draw: a matrix state (LoadOrtho, PushMatrix, PopMatrix), a material pass
// (SetPass) and quads given corner by corner (BeginQuads, TexCoord, Vertex, End). The calls are recorded on the
// main thread; the window carries the quads out in order at the frame's drawing step, before the world, each
// into the target that was active when it ended. The renderer has no shaders of its own: every pass draws the
// material's "_MainTex" times its "_Color" (white when unset), the texture sampled at each corner's texture
// coordinate, (0, 0) its bottom left. Only quads under LoadOrtho (corners in 0..1 across the target) are drawn;
// the window warns once of any other. Headless nothing draws them: a frame's quads are dropped when a later
// frame records its first.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Material;

struct GraphicsQuad {
    bool toScreen = true;
    Ref<RenderTexture> target;  // reads none once the target is gone: the quad is dropped
    Ref<Texture> source;        // none: plain colour
    Color color = Color::White;
    int pass = 0;
    bool ortho = false;
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uvs;
    std::uint64_t frame = 0;
};

class Graphics {
public:
    static void LoadOrtho();
    // Saves the matrix state; PopMatrix brings the last saved back (an unmatched pop keeps the state).
    static void PushMatrix();
    static void PopMatrix();
    // The material and pass the next quads draw with; false (nothing changes) for a negative pass.
    static bool SetPass(const Material& material, int pass);
    static void BeginQuads();
    static void TexCoord2(float x, float y);
    static void Vertex3(float x, float y, float z);
    // Ends the quads; corners beyond the last whole quad are dropped.
    static void End();

    // The quads recorded and not yet taken.
    static const std::vector<GraphicsQuad>& Quads();
    static std::vector<GraphicsQuad> TakeQuads();
};

}  // namespace engine

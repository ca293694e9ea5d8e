#pragma once
// Draws the world into the window's current OpenGL context, in the frame's drawing step: the main camera's
// draw list (DrawListBuilder) into the drawn area, the shapes instanced batch by batch, then the strips, the
// blob shadows and the debug lines. Without a main camera it clears to the sky. Then the canvases over it
// (UiDrawListBuilder), batch by batch, each clipped by scissor where a mask asks. The frame's immediate quads
// (Graphics) go into their render textures before the world, and onto the screen after the canvases.
#include <memory>

#include "engine/draw/DrawList.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/CoverageAtlas.h"
#include "engine/draw/UiDrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/window/PngFile.h"
#include "engine/window/Window.h"

namespace engine {

class TtfFont;

class WorldDrawer {
public:
    WorldDrawer();
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    void Draw(const Window::Viewport& viewport);
    // The canvases, over what Draw drew; their text in the font, when one is given.
    void DrawCanvases(const Window::Viewport& viewport);
    void SetFont(TtfFont* value) { font = value; }
    // What the UI's glyphs and generated pictures are drawn into; uploaded when it changes.
    CoverageAtlas& Atlas() { return atlas; }
    // The last frame's list, for the figures.
    const DrawList& LastList() const { return list; }
    const UiDrawList& LastUiList() const { return uiList; }
    // The drawn area of the back buffer as it stands, rows from the top.
    static PngImage ReadBack(const Window::Viewport& viewport);
    // A render texture's pixels as they stand, rows from the top.
    PngImage ReadBack(RenderTexture& texture);

private:
    // Carries out the recorded immediate quads (Graphics) into the render textures, or into the screen.
    void DrawQuads(const Window::Viewport& viewport, bool toScreen);
    // The world's sprites with pictures, blended and hidden by the world as the strips are.
    void DrawPictures(const Matrix4x4& viewProjection);
    // Binds the coverage atlas to unit 0, uploaded anew when it has changed.
    void UseAtlas();
    // The UI program over the corners, blended, writing no depth; the atlas bound.
    void StartPictured(const std::vector<UiVertex>& vertices);
    // The next triangles sample the texture on unit 1, or, with none, the atlas.
    void SamplePicture(Texture* texture);

    struct Gl;
    std::unique_ptr<Gl> gl;
    DrawListBuilder builder;
    DrawList list;
    UiDrawListBuilder uiBuilder;
    UiDrawList uiList;
    TtfFont* font = nullptr;
    CoverageAtlas atlas;
    std::vector<ShapeInstance> uploads;
    std::vector<GraphicsQuad> quads;  // this frame's, the screen's kept for after the canvases
};

}  // namespace engine

#pragma once
// Builds a frame's UI draw list from the enabled canvases (UISystem::Canvases, drawn back to front). Each
// canvas draws the images beneath it that belong to it (a nested canvas draws its own), in hierarchy order,
// skipping inactive objects and disabled graphics: a simple or sliced image as its rectangle, a filled one as
// the share its method, origin and amount leave (horizontal, vertical, or a radial fan around the centre),
// in its drawn colour (canvas groups' alpha multiplied down) times its sprite's flat colour. A RectMask2D
// clips what lies beneath it to its rectangle on the screen, within any mask above it; a stencil Mask limits
// it to its image's shape through the stencil (UiStencil), and graphics whose rendering material compares
// "not equal" draw outside it instead. Overlay canvases are
// in screen pixels; a camera canvas goes through its camera, a world-space one through the main camera.
// An image whose sprite is a generated picture draws the picture's coverage from the atlas in the sprite's
// colour, an initial's letter over its disc in white; one whose sprite has a texture draws the sprite's
// rectangle of it in the image's colour (a batch per texture); either sliced by the sprite's border when the
// image is sliced. Text labels draw their measured glyphs (TextLabel::Glyphs), each line placed by the
// alignment, in their runs' colours, from the glyph source; without one, text draws nothing. Inline sprites
// (from the label's sheet or the default one) are squares of the font size drawn as images are.

#include "engine/draw/UiDrawList.h"

namespace engine {

class Canvas;
class CoverageAtlas;
class IGlyphSource;
class Image;
class TextLabel;
class Transform;

class UiDrawListBuilder {
public:
    // Clears the list and fills it for a screen of the size; its buffers keep their capacity.
    void Build(UiDrawList& list, int screenWidth, int screenHeight);
    // The triangles of an image in its own rectangle's space (z = 0), three corners each.
    static void ImageTriangles(const Image& image, const Rect& rect, std::vector<Vector2>& out);
    // What text is drawn with; none draws no text. It must outlive its use here.
    void SetGlyphSource(IGlyphSource* source) { glyphs = source; }
    // Where generated pictures are drawn into, once each; none draws them as plain quads of their colour.
    void SetAtlas(CoverageAtlas* value) { atlas = value; }

private:
    struct Walk;
    std::vector<Vector2> corners;
    IGlyphSource* glyphs = nullptr;
    CoverageAtlas* atlas = nullptr;
};

}  // namespace engine

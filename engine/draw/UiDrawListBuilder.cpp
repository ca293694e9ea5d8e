/*
 * Turns the enabled canvases into one vertex list and the batches that cut it into runs. Build
 * goes through the canvases from back to front and gives each a Walk, whose Visit descends the
 * hierarchy and hands the alpha, clip and mask depth down to the children. Drawing appends
 * vertices and raises the running batch's count; a change of clip, stencil or texture first closes
 * that batch through Restart, so a batch keeps one set of settings. What Visit opens for an
 * object, a clip or a stencil mask, it closes again after the children, in reverse order.
 */
#include "engine/draw/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/draw/CoverageAtlas.h"
#include "engine/draw/IGlyphSource.h"
#include "engine/draw/SpriteLook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/TextGradients.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentTraits.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float InitialHeight = 0.6f;  // of the disc, the letter's line box

// Rectangles that don't meet give a size of zero instead of a negative one: spans 0 to 10 and 20
// to 30 give x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The point where the ray from the centre at the angle leaves the rectangle.
Vector2 OnEdge(const Rect& r, float angle) {
    const Vector2 c = r.Center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float cs = std::cos(angle), sn = std::sin(angle);
    // The ray leaves by whichever side it reaches first, so the smaller distance wins. In a 4 by 2
    // rectangle at 45 degrees the right side is 2.83 away and the top 1.41, which gives the point
    // (1, 1) from the centre.
    float t = 1e30f;
    // A ray parallel to a pair of sides never meets them, and the division would blow up. Cosine
    // and sine are never both near zero, so one of the two lines replaces the starting value.
    if (std::abs(cs) > 1e-7f) t = std::min(t, hw / std::abs(cs));
    if (std::abs(sn) > 1e-7f) t = std::min(t, hh / std::abs(sn));
    return {c.x + cs * t, c.y + sn * t};
}

// Two counter-clockwise triangles (y up) that share the diagonal from (x0, y0) to (x1, y1).
void Quad(std::vector<Vector2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

}  // namespace

// Appends to out without clearing it, so the caller empties it first. An empty rectangle or a fill
// of nothing adds no corners, which also spares the caller a division by a zero size.
void UiDrawListBuilder::ImageTriangles(const Image& image, const Rect& r, std::vector<Vector2>& out) {
    // The fill amount counts only for the Filled type; the other types are drawn whole whatever it
    // holds.
    const float amount = image.GetType() == Image::Type::Filled ? image.FillAmount() : 1.0f;
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    // Past this point the amount lies strictly between 0 and 1, so the radial fan never has to
    // close a full turn.
    if (image.GetType() != Image::Type::Filled || amount >= 1) {
        Quad(out, r.XMin(), r.YMin(), r.XMax(), r.YMax());
        return;
    }
    switch (image.GetFillMethod()) {
        case Image::FillMethod::Horizontal: {
            const float w = r.width * amount;
            // Any origin other than Right fills from the left. At width 200 and amount 0.25, Right
            // covers the last 50 units and the others the first 50.
            if (image.FillOrigin() == static_cast<int>(Image::OriginHorizontal::Right)) {
                Quad(out, r.XMax() - w, r.YMin(), r.XMax(), r.YMax());
            } else {
                Quad(out, r.XMin(), r.YMin(), r.XMin() + w, r.YMax());
            }
            return;
        }
        case Image::FillMethod::Vertical: {
            const float h = r.height * amount;
            if (image.FillOrigin() == static_cast<int>(Image::OriginVertical::Top)) {
                Quad(out, r.XMin(), r.YMax() - h, r.XMax(), r.YMax());
            } else {
                Quad(out, r.XMin(), r.YMin(), r.XMax(), r.YMin() + h);
            }
            return;
        }
        case Image::FillMethod::Radial360: {
            // Origins Bottom, Right, Top, Left; the fan sweeps from there, clockwise unless told otherwise.
            static constexpr float OriginAngles[] = {-Pi / 2, 0, Pi / 2, Pi};
            // An origin outside 0 to 3 would read past the table.
            const int origin = Math::Clamp(image.FillOrigin(), 0, 3);
            const float start = OriginAngles[origin];
            // With y up, a negative sweep is clockwise. A quarter fill from the top starts at pi /
            // 2 and sweeps -pi / 2, ending at the right.
            const float sweep = 2 * Pi * amount * (image.FillClockwise() ? -1.0f : 1.0f);
            // The fan's rim follows the rectangle: it turns at each corner the sweep passes.
            std::vector<float> angles{0.0f};
            const float hw = r.width * 0.5f, hh = r.height * 0.5f;
            for (float corner : {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
                // How far along the sweep the corner lies, in 0..2 pi.
                float along = (corner - start) * (sweep < 0 ? -1.0f : 1.0f);
                // fmod keeps the sign of its input, so a corner behind the start comes out
                // negative and is moved up one full turn, to be met late in the sweep.
                along = std::fmod(along, 2 * Pi);
                if (along < 0) along += 2 * Pi;
                // A corner exactly at the start or the end is left out, as it would add a triangle
                // of no area. For a clockwise quarter of a square from the top, the top right
                // corner lies pi / 4 along and is kept; the top left one lies 7 pi / 4 along and
                // is dropped.
                if (along > 0 && along < std::abs(sweep)) angles.push_back(along);
            }
            angles.push_back(std::abs(sweep));
            // The corners were tested in a fixed order, not in the order the sweep meets them.
            std::sort(angles.begin(), angles.end());
            const Vector2 c = r.Center();
            const float sign = sweep < 0 ? -1.0f : 1.0f;
            // One triangle for each neighbouring pair of angles. No corner lies between the two,
            // so both rim points are on the same side and the straight line between them follows
            // it. The quarter above has the angles 0, pi / 4 and pi / 2 and gives two triangles.
            for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
                out.push_back(c);
                out.push_back(OnEdge(r, start + sign * angles[i]));
                out.push_back(OnEdge(r, start + sign * angles[i + 1]));
            }
            return;
        }
    }
}

// The pass over one canvas. The running batch covers the vertices from first to the end of the
// list, so whatever appends vertices must raise its count by the same number.
struct UiDrawListBuilder::Walk {
    UiDrawListBuilder& builder;
    UiDrawList& list;
    const Canvas& canvas;
    UiBatch current;
    int masks = 0;  // the stencil masks around the element being drawn

    // Ends the running batch, if it drew anything, and starts the next with the clip.
    void Restart(bool clipped, const Rect& clip) {
        // A batch without vertices is dropped, but its projection, texture and stencil settings
        // stay in current for the next one.
        if (current.count > 0) list.batches.push_back(current);
        current.first = list.vertices.size();
        current.count = 0;
        current.clipped = clipped;
        current.clip = clip;
    }

    // Starts a batch for the graphic unless the running one already meets the masks as it must.
    void MeetMasks(Graphic& graphic) {
        static const int comparison = Material::PropertyToID(Mask::StencilComparison);
        const Material* material = graphic.MaterialForRendering();
        UiStencil stencil = masks > 0 ? UiStencil::Inside : UiStencil::Ignore;
        // A "not equal" material asks for Outside even when no mask surrounds the graphic.
        if (material && material->GetInt(comparison) == Mask::StencilNotEqual) stencil = UiStencil::Outside;
        // The mask depth is compared too: a graphic under two masks can't share a batch with one
        // under a single mask, though both are Inside.
        if (current.stencil == stencil && current.masks == masks && current.writesColor) return;
        // Closes the batch before the fields change; otherwise the vertices already in it would be
        // drawn with the new stencil settings.
        Restart(current.clipped, current.clip);
        current.stencil = stencil;
        current.masks = masks;
        current.writesColor = true;
    }

    // Draws the mask's image into the stencil (and onto the screen if it shows) in a batch of its own, which
    // is returned so that the same triangles can take the mask away again.
    UiBatch PushMask(const Mask& mask, const Image& image, const RectTransform& rect, float alpha) {
        Restart(current.clipped, current.clip);
        current.stencil = UiStencil::Push;
        // The depth is stored before it is raised below, so it counts the masks around the mask's
        // own object and not the mask itself.
        current.masks = masks;
        current.writesColor = mask.ShowMaskGraphic();
        Draw(image, rect, alpha, true);
        // The copy keeps the vertex range, which the Restart below resets.
        UiBatch pushed = current;
        Restart(current.clipped, current.clip);
        ++masks;
        return pushed;
    }
    void PopMask(UiBatch pushed) {
        // Puts the batches of the elements under the mask into the list first, so that the Pop
        // comes after them.
        Restart(current.clipped, current.clip);
        --masks;
        pushed.stencil = UiStencil::Pop;
        pushed.writesColor = false;
        // The Pop reuses the vertices of the Push and adds none. A mask whose image gave no
        // triangles put no Push in the list, so it gets no Pop either.
        if (pushed.count > 0) list.batches.push_back(pushed);
    }

    // The upright box around the four projected corners, so a rotated rectangle gives a box larger
    // than itself.
    Rect ScreenRect(const RectTransform& rect) const {
        std::array<Vector3, 4> world = rect.GetWorldCorners();
        Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (const Vector3& w : world) {
            Vector2 s = canvas.WorldToScreenPoint(w);
            lo = Vector2::Min(lo, s);
            hi = Vector2::Max(hi, s);
        }
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }

    using Look = SpriteLook;
    Look LookOf(const Sprite* sprite, const Color& tint) { return SpriteLook::Of(sprite, tint, builder.atlas); }
    // Starts a batch when the picture the next triangles sample is another than the running batch's.
    void UseTexture(Texture* texture) {
        if (current.texture == texture) return;
        // An empty batch just takes the new texture. Quads without a picture don't come through
        // here, so they join whatever batch is running.
        if (current.count > 0) Restart(current.clipped, current.clip);
        current.texture = texture;
    }

    // A clear image draws nothing, unless it is a mask's, which covers whatever its alpha.
    void Draw(const Image& image, const RectTransform& rect, float alpha, bool evenIfClear = false) {
        Color tint = image.GetColor();
        tint.a *= alpha;
        const Sprite* sprite = image.GetSprite();
        const Look look = LookOf(sprite, tint);
        const Color color = look.color;
        // Tests the final colour, after the group alpha and any sprite colour, so a clear
        // flat-coloured sprite is skipped as well.
        if (color.a <= 0 && !evenIfClear) return;
        const bool textured = look.textured;
        const Rect& uv = look.uv;
        if (textured) UseTexture(look.texture);
        const Rect r = rect.GetRect();
        const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
        const Vector4 border = sprite ? sprite->Border() : Vector4();
        // A sliced image without a picture or a border has nothing to keep unstretched and is
        // drawn as a plain rectangle.
        if (textured && image.GetType() == Image::Type::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)) {
            NineSlice(toWorld, r, *sprite, uv, color);
        } else {
            // The corner buffer is shared by all images of the builder to save allocations;
            // ImageTriangles appends, so it must be emptied here.
            builder.corners.clear();
            ImageTriangles(image, r, builder.corners);
            // The picture's y runs down while the rectangle's runs up, so the bottom edge takes
            // uv.YMax(). An image 100 wide filled to half from the left has corners up to 50, so
            // its u stops in the middle of the picture.
            for (const Vector2& p : builder.corners) {
                // The picture is spread over the whole rectangle; a fill shows its share of it.
                const Vector2 at = textured ? Vector2(uv.x + (p.x - r.x) / r.width * uv.width,
                                                      uv.YMax() - (p.y - r.y) / r.height * uv.height)
                                            : Vector2(-1, -1);
                list.vertices.push_back({toWorld.MultiplyPoint3x4({p.x, p.y, 0}), color, at});
            }
            current.count += builder.corners.size();
        }
        // Comes after the disc so that the letter lies on top. The sprite can't be null here,
        // since without one the picture stays None.
        if (look.picture == Sprite::Picture::Initial) DrawInitial(toWorld, r, *sprite, Color(1, 1, 1, color.a));
    }

    // Corners keep the sprite's border (in canvas units, one a sprite pixel), the edges and middle stretch.
    void NineSlice(const Matrix4x4& toWorld, const Rect& r, const Sprite& sprite, const Rect& uv, const Color& color) {
        // The border holds left, bottom, right and top in x, y, z and w.
        const Vector4 b = sprite.Border();
        const Rect pixels = sprite.Rect();
        const float w = pixels.width > 0 ? pixels.width : 1, h = pixels.height > 0 ? pixels.height : 1;
        // Each border gets at most half the rectangle, so opposite ones can't cross. At width 20,
        // borders of 15 and 5 become 10 and 5. The picture cuts below still use the full border,
        // so the 15 pixels are squeezed into 10 units.
        const float left = std::min(b.x, r.width / 2), right = std::min(b.z, r.width / 2);
        const float bottom = std::min(b.y, r.height / 2), top = std::min(b.w, r.height / 2);
        const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
        const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
        // The border as a share of the sprite: 10 of 30 pixels in a uv width of 0.3 puts the cut
        // 0.1 in from the left.
        const float us[4] = {uv.XMin(), uv.XMin() + b.x / w * uv.width, uv.XMax() - b.z / w * uv.width, uv.XMax()};
        // Runs from large to small, because ys goes up from the bottom and the picture's y goes
        // down.
        const float vs[4] = {uv.YMax(), uv.YMax() - b.y / h * uv.height, uv.YMin() + b.w / h * uv.height, uv.YMin()};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // A missing border leaves its row or column without size, and so do borders that
                // take up the whole rectangle between them for the middle.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                // vs falls as j rises, so vs[j + 1] is the lower bound.
                const Rect part = Rect::MinMaxRect(us[i], vs[j + 1], us[i + 1], vs[j]);
                Quad(toWorld, xs[i], ys[j], xs[i + 1], ys[j + 1], color, &part);
            }
        }
    }

    // The initial's letter, bold, its line box centred on the disc.
    void DrawInitial(const Matrix4x4& toWorld, const Rect& r, const Sprite& sprite, const Color& color) {
        IGlyphSource* source = builder.glyphs;
        const std::u32string letter = RichText::DecodeUtf8(sprite.Initial());
        // Without a letter or a glyph source the disc stays as it is, with nothing on it.
        if (!source || letter.empty() || source->PixelSize() <= 0) return;
        IGlyphSource::Glyph glyph;
        // Only the first character of the initial is drawn, however long the string is.
        if (!source->Find(letter[0], true, glyph)) return;
        UseTexture(nullptr);
        // The smaller side sets the size: on a disc of 50 by 80 with glyphs of 32 pixels, the
        // scale is 0.6 * 50 / 32, about 0.94.
        const float scale = InitialHeight * std::min(r.width, r.height) / source->PixelSize();
        // The quad is centred by the glyph's own width and height; its left and top offsets play
        // no part.
        const float w = glyph.width * scale, h = glyph.height * scale;
        const Vector2 c = r.Center();
        Quad(toWorld, c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2, color, &glyph.uv);
    }

    void Quad(const Matrix4x4& toWorld, float x0, float y0, float x1, float y1, const Color& color, const Rect* uv) {
        Quad(toWorld, x0, y0, x1, y1, color, color, uv);
    }
    // The bottom edge in one colour, the top in another.
    void Quad(const Matrix4x4& toWorld, float x0, float y0, float x1, float y1, const Color& bottom, const Color& top,
              const Rect* uv) {
        // The lower edge takes the larger y of the picture, as its y runs down. Without a picture
        // each corner gets (-1, -1), as in the image code above.
        const Vector2 u0 = uv ? Vector2(uv->XMin(), uv->YMax()) : Vector2(-1, -1);
        const Vector2 u1 = uv ? Vector2(uv->XMax(), uv->YMin()) : Vector2(-1, -1);
        const UiVertex a{toWorld.MultiplyPoint3x4({x0, y0, 0}), bottom, u0};
        const UiVertex b{toWorld.MultiplyPoint3x4({x1, y0, 0}), bottom, {u1.x, u0.y}};
        const UiVertex c{toWorld.MultiplyPoint3x4({x1, y1, 0}), top, u1};
        const UiVertex d{toWorld.MultiplyPoint3x4({x0, y1, 0}), top, {u0.x, u1.y}};
        // Same corner order as the free Quad: two triangles, six vertices, matched by the count
        // below.
        list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
        current.count += 6;
    }

    static float x1Of(float x0, const IGlyphSource::Glyph& glyph, float scale) { return x0 + glyph.width * scale; }

    void Draw(TextLabel& label, const RectTransform& rect, float alpha) {
        IGlyphSource* source = builder.glyphs;
        // Scales below divide by the pixel size, so a source that reports none draws no text.
        if (!source || source->PixelSize() <= 0 || alpha <= 0) return;
        const std::vector<TextLabel::PlacedGlyph>& placed = label.Glyphs();
        const std::vector<float>& widths = label.LineWidths();
        const std::vector<RichText::Run>& runs = label.Runs();
        const Rect bounds = label.TextBounds();
        const float size = label.FontSize();
        // Brings glyph pixels to the label's units: font size 24 from glyphs of 48 pixels gives
        // 0.5.
        const float scale = size / source->PixelSize();
        const float lineHeight = UISystem::Get().FontMetrics().LineHeight(size);
        // The remainder by three is the alignment's column: 0, 1 and 2 become 0, 0.5 and 1. The
        // value 5 leaves 2, so the line goes to the right edge.
        const float across = static_cast<float>(static_cast<int>(label.Alignment()) % 3) * 0.5f;
        const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
        for (const TextLabel::PlacedGlyph& g : placed) {
            // Shifts the line by its share of the free width: a line of 120 in bounds of 200,
            // centred, starts 40 in.
            const float lineX = bounds.x + (bounds.width - widths[g.line]) * across;
            const float top = bounds.YMax() - static_cast<float>(g.line) * lineHeight;
            const RichText::Run& run = runs[g.run];
            Color color = run.color;
            color.a *= alpha;
            // Character 0 marks the place of an inline sprite.
            if (g.character == 0) {
                // An inline sprite fills a square of the font size on its line, in its own colours.
                const Sprite* sprite = label.InlineSprite(run.sprite);
                // The tint is white with the group alpha, so the run's colour doesn't reach the
                // sprite.
                const Look look = LookOf(sprite, Color(1, 1, 1, alpha));
                const Rect square(lineX + g.x, top - size, size, size);
                if (look.textured) UseTexture(look.texture);
                Quad(toWorld, square.XMin(), square.YMin(), square.XMax(), square.YMax(), look.color,
                     look.textured ? &look.uv : nullptr);
                if (look.picture == Sprite::Picture::Initial) DrawInitial(toWorld, square, *sprite, Color(1, 1, 1, alpha));
                continue;
            }
            // Glyphs lie in the atlas, so this switches back after an inline sprite with a texture
            // of its own.
            UseTexture(nullptr);
            IGlyphSource::Glyph glyph;
            // A glyph that isn't found leaves a gap; the others stay in place because their
            // positions come from the label's layout.
            if (!source->Find(g.character, run.bold, glyph)) continue;
            // With an ascent of 40 pixels at scale 0.5, the baseline lies 20 below the line's top.
            // A glyph whose top is 30 then reaches 15 above the baseline.
            const float baseline = top - source->Ascent() * scale;
            const float x0 = lineX + g.x + glyph.left * scale, y1 = baseline + glyph.top * scale;
            const float y0 = y1 - glyph.height * scale;
            // A gradient name that finds no preset falls back to the run's plain colour.
            const TextGradients::Preset* ramp = run.gradient.empty() ? nullptr : TextGradients::Find(run.gradient);
            if (!ramp) {
                Quad(toWorld, x0, y0, x1Of(x0, glyph, scale), y1, color, &glyph.uv);
                continue;
            }
            // A gradient runs from its top colour at the line's top to its bottom colour a line lower.
            auto along = [&](float y) {
                const float t = Math::Clamp01((top - y) / lineHeight);
                Color c = Color::Lerp(ramp->top, ramp->bottom, t) * run.color;
                c.a *= alpha;
                return c;
            };
            Quad(toWorld, x0, y0, x1Of(x0, glyph, scale), y1, along(y0), along(y1), &glyph.uv);
        }
    }

    // One look at each component of each element: the walk carries the canvas groups' alpha down.
    void Visit(Transform& node, bool isRoot, float alpha) {
        GameObject& object = node.GetGameObject();
        // Leaves the whole subtree out, not just this object.
        if (!object.ActiveInHierarchy()) return;
        Image* image = nullptr;
        TextLabel* text = nullptr;
        const RectMask2D* mask = nullptr;
        const Mask* stencilMask = nullptr;
        float groups = 1.0f;
        bool ignoreParents = false;
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            if (component->IsDestroying()) continue;
            // A nested canvas that is on draws what lies beneath it itself.
            if (!isRoot && typeid(*component) == typeid(Canvas)) {
                // Returning here skips the children too, which the nested canvas's own walk draws.
                // One that is off is passed over, and its elements belong to this walk.
                if (static_cast<const Canvas*>(component)->IsActiveAndEnabled()) return;
                continue;
            }
            const UIComponentTraits& kind = UIComponentTraits::Of(*component);
            if (kind.graphic) {
                if (auto* i = dynamic_cast<Image*>(component)) {
                    // The first enabled image wins, and likewise the first label; for the two
                    // kinds of mask below it is the last enabled one.
                    if (!image && i->IsActiveAndEnabled()) image = i;
                } else if (auto* t = dynamic_cast<TextLabel*>(component)) {
                    if (!text && t->IsActiveAndEnabled()) text = t;
                }
            } else if (kind.canvasGroup) {
                auto* group = static_cast<const CanvasGroup*>(component);
                if (!group->IsActiveAndEnabled()) continue;
                // Several groups on one object multiply.
                groups *= group->Alpha();
                ignoreParents = ignoreParents || group->IgnoreParentGroups();
            } else if (kind.rectMask) {
                if (static_cast<const RectMask2D*>(component)->IsActiveAndEnabled()) mask = static_cast<const RectMask2D*>(component);
            } else if (kind.stencilMask) {
                if (static_cast<const Mask*>(component)->IsActiveAndEnabled()) stencilMask = static_cast<const Mask*>(component);
            }
        }
        // With 0.5 handed down and a group of 0.8, the result is 0.4, or 0.8 when the group
        // ignores its parents.
        alpha = ignoreParents ? groups : alpha * groups;
        auto* rect = RectTransform::Of(&node);
        // Kept so that the siblings after this subtree get the outer clip back.
        const bool wasClipped = current.clipped;
        const Rect outer = current.clip;
        const bool clips = rect && mask;
        if (clips) {
            Rect clip = ScreenRect(*rect);
            // Set before anything of this object is drawn, so the clip holds for its own image and
            // text as well. Inside another clip, only the common part is left.
            Restart(true, wasClipped ? Intersect(outer, clip) : clip);
        }
        // A stencil mask needs its image: without one it masks nothing.
        const bool pushes = rect && image && stencilMask;
        UiBatch pushed;
        if (pushes) {
            // The mask depth is one higher from here until PopMask, so the object's own text is
            // masked along with its children.
            pushed = PushMask(*stencilMask, *image, *rect, alpha);
        } else if (rect && image) {
            // Must come before Draw, which adds to whatever batch is running.
            MeetMasks(*image);
            Draw(*image, *rect, alpha);
        }
        if (rect && text) {
            MeetMasks(*text);
            Draw(*text, *rect, alpha);
        }
        for (int i = 0; i < node.ChildCount(); ++i) Visit(*node.GetChild(i), false, alpha);
        // Undone in reverse: the mask goes while the clip it was pushed under still holds, then
        // the outer clip returns.
        if (pushes) PopMask(pushed);
        if (clips) Restart(wasClipped, outer);
    }
};

void UiDrawListBuilder::Build(UiDrawList& list, int screenWidth, int screenHeight) {
    list.vertices.clear();
    list.batches.clear();
    std::vector<Canvas*> canvases = UISystem::Get().Canvases();
    // One unit is one pixel, with the origin at the bottom left of the screen.
    const Matrix4x4 overlay = Matrix4x4::Ortho(0, static_cast<float>(screenWidth), 0, static_cast<float>(screenHeight), -1, 1);
    // The list comes front to back, so it is read from its end.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        Walk walk{*this, list, canvas, {}};
        const Camera* camera = canvas.WorldCamera();
        if (canvas.GetRenderMode() == Canvas::RenderMode::WorldSpace) {
            // A world-space canvas without a camera of its own uses the main one, and isn't drawn
            // at all if there is none.
            if (!camera) camera = RenderSystem::Get().MainCamera();
            if (!camera) continue;
            walk.current.depthTest = true;
        } else if (canvas.GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
            // An overlay ignores any camera set on it. A camera canvas without a camera keeps null
            // and so gets the overlay projection too.
            camera = nullptr;
        }
        walk.current.viewProjection = camera ? camera->ProjectionMatrix() * camera->WorldToCameraMatrix() : overlay;
        // Moves the start of the first batch behind the vertices of the canvases already walked;
        // it would otherwise be 0.
        walk.Restart(false, Rect());
        // Groups above a nested canvas count for it too.
        const Transform* parent = canvas.GetTransform().Parent();
        walk.Visit(canvas.GetTransform(), true, parent ? CanvasGroup::GroupAlpha(parent->GetGameObject()) : 1.0f);
        // Closes the last batch. Without this the canvas's final elements would have vertices but
        // no batch to draw them.
        walk.Restart(false, Rect());
    }
}

}  // namespace engine

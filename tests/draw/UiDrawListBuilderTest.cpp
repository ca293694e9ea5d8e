/*
 * Turns canvases into a UI draw list and checks its vertices and batches, partly by number and
 * partly by replaying them. The geometry helpers tell which triangles cover a point, and
 * TopColourAt() runs through the batches in draw order with clipping and stencil to find the
 * colour left on screen. The screen is 1080 x 1920 with y upwards, so an element at (0, 0) is
 * centred on (540, 960). A quad's six vertices start at its bottom left corner, and the third is
 * its top right; many checks index by that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/draw/CoverageAtlas.h"
#include "engine/draw/IGlyphSource.h"
#include "engine/draw/UiDrawListBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextGradients.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIFixture.h"

using namespace engine;

namespace {

// Twice the signed area of the triangle a, b, p: positive when p lies to the left of the way from
// a to b, zero when it is on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside means that the three signs do not disagree, so either winding works and a point on an
// edge counts as inside.
bool InTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Overlapping triangles would be counted twice, so an area that matches also speaks against
// overlaps. Writing the bound as i + 2 < size keeps an empty list from wrapping below zero.
float Area(const std::vector<Vector2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += std::abs(Cross(triangles[i], triangles[i + 1], triangles[i + 2])) / 2;
    }
    return area;
}

bool Covers(const std::vector<Vector2>& triangles, Vector2 p) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (InTriangle(triangles[i], triangles[i + 1], triangles[i + 2], p)) return true;
    }
    return false;
}

class UiDrawListBuilderTest : public UITest {
protected:
    const UiDrawList& Build() {
        builder.Build(list, 1080, 1920);
        return list;
    }
    // The colour drawn last over the screen point on an overlay canvas, or none; the point's stencil counts
    // the masks over it as the window's stencil test and operations do.
    std::optional<Color> TopColourAt(Vector2 p) const {
        std::optional<Color> top;
        // Starts at zero as a cleared stencil does, and follows this one point through all the
        // batches.
        int stencil = 0;
        for (const UiBatch& b : list.batches) {
            if (b.clipped && !b.clip.Contains(p)) continue;
            for (std::size_t i = b.first; i + 2 < b.first + b.count; i += 3) {
                auto at = [&](std::size_t k) { return Vector2(list.vertices[k].position.x, list.vertices[k].position.y); };
                if (!InTriangle(at(i), at(i + 1), at(i + 2), p)) continue;
                // The continue statements go on to the next triangle, while break leaves the
                // switch and lets the colour be written. An outermost mask has masks 0: Push
                // raises 0 to 1, what lies beneath it tests for 1, and Pop lowers it again. A
                // point on the diagonal of a quad lies in both triangles but is counted once,
                // because the first one changes the value that the second tests for.
                switch (b.stencil) {
                    case UiStencil::Ignore: break;
                    case UiStencil::Inside: if (stencil != b.masks) continue; break;
                    case UiStencil::Outside: if (stencil == b.masks) continue; break;
                    case UiStencil::Push: if (stencil != b.masks) continue; ++stencil; break;
                    case UiStencil::Pop: if (stencil != b.masks + 1) continue; --stencil; break;
                }
                // Batches that do not write colour still change the stencil above, as a hidden
                // mask does.
                if (b.writesColor) top = list.vertices[i].color;
            }
        }
        return top;
    }

    UiDrawListBuilder builder;
    UiDrawList list;
};

// Drawing and hit testing find their order separately, so the test compares the two over the whole
// screen instead of stating an expected order.
TEST_F(UiDrawListBuilderTest, WhatIsDrawnOnTopIsWhatThePointerHitsFirst) {
    // Two canvases, a nested canvas of its own order, overlapping images and a clipping viewport.
    Image* back = MakeImage("Back", Root(), {0, 0}, {800, 800});
    MakeImage("Front", Root(), {100, 100}, {300, 300});
    RectTransform* viewport = MakeRect("Viewport", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -200}, {200, 200});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    // Spans -100 to 200 of a viewport that ends at 100, so both sides have to cut it at the same
    // place.
    MakeImage("Clipped", *viewport, {50, 50}, {300, 300});
    Canvas* top = MakeCanvas("Top");
    top->SetSortingOrder(5);
    MakeImage("Over", top->GetTransform(), {150, 150}, {200, 200});
    Image* holder = MakeImage("Holder", back->GetTransform(), {-250, 250}, {200, 200});
    auto* nested = holder->GetGameObject().AddComponent<Canvas>();
    holder->GetGameObject().AddComponent<GraphicRaycaster>();
    // The nested canvas lies in the rearmost image, yet its 9 lifts it above the separate canvas
    // of order 5.
    nested->SetSortingOrder(9);
    MakeImage("InNested", holder->GetTransform(), {50, 0}, {100, 300});
    Frames(1);

    std::vector<Color> colours;
    int n = 0;
    for (Image* image : GameObject::FindObjectsOfType<Image>()) {
        // Each image gets a red of its own, so the colour found at a point names the image.
        // Sixteenths are exact in binary, which allows comparing for equality.
        image->SetColor(Color(static_cast<float>(++n) / 16, 0, 0, 1));
        colours.push_back(image->GetColor());
    }
    Build();
    int compared = 0;
    // Steps of 37 and 41 give 30 x 47 = 1410 points spread over the screen.
    for (float x = 0; x < 1080; x += 37) {
        for (float y = 0; y < 1920; y += 41) {
            std::vector<RaycastResult> hits;
            eventSystem->RaycastAll({x, y}, hits);
            std::optional<Color> drawn = TopColourAt({x, y});
            if (hits.empty()) {
                EXPECT_FALSE(drawn) << "drawn where nothing is hit at " << x << ", " << y;
                continue;
            }
            ASSERT_TRUE(drawn) << hits[0].Target->Name() << " is hit but not drawn at " << x << ", " << y;
            EXPECT_EQ(*drawn, hits[0].Target->GetComponent<Image>()->GetColor())
                << hits[0].Target->Name() << " is hit first at " << x << ", " << y;
            ++compared;
        }
    }
    // Guards against a pass in which hardly any point met an image.
    EXPECT_GT(compared, 100);
}

// Each case states the area left and a point on either side of the cut, since the area alone would
// not tell which end was filled.
TEST_F(UiDrawListBuilderTest, AFilledImageDrawsTheShareItsMethodOriginAndAmountLeave) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;  // of the 100 x 50 rectangle centred on the origin
        Vector2 inside, outside;
    };
    using M = Image::FillMethod;
    // The origins of the radial fill run bottom, right, top, left. Clockwise from the bottom goes
    // to the left first, so a quarter is the lower left part, 50 x 25 = 1250. The radial amounts
    // are whole quarters, for which the share of the angle is also the share of the area in a
    // rectangle.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.25f, 1250, {-40, 0}, {-10, 0}},
        {"horizontal from the right", M::Horizontal, 1, true, 0.25f, 1250, {40, 0}, {10, 0}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.5f, 2500, {0, -10}, {0, 10}},
        {"vertical from the top", M::Vertical, 1, true, 0.2f, 1000, {0, 20}, {0, 10}},
        {"radial from the bottom, clockwise", M::Radial360, 0, true, 0.25f, 1250, {-25, -12}, {25, -12}},
        {"radial from the bottom, anticlockwise", M::Radial360, 0, false, 0.25f, 1250, {25, -12}, {-25, -12}},
        {"radial half from the right, clockwise", M::Radial360, 1, true, 0.5f, 2500, {0, -12}, {0, 12}},
        {"radial from the top, most of it", M::Radial360, 2, true, 0.75f, 3750, {25, 12}, {-25, 12}},
        {"radial, all of it", M::Radial360, 3, true, 1, 5000, {-49, 24}, {51, 0}},
        {"radial, none of it", M::Radial360, 3, true, 0, 0, {0, 0}, {0, 0}},
    };
    Image* image = MakeImage("Gauge", Root(), {0, 0}, {100, 50});
    image->SetType(Image::Type::Filled);
    const Rect rect(-50, -25, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        std::vector<Vector2> triangles;
        UiDrawListBuilder::ImageTriangles(*image, rect, triangles);
        EXPECT_NEAR(Area(triangles), c.area, 0.5f);
        // With nothing filled there is no inside point to look for, so the empty case checks just
        // the area and the outside point.
        if (c.area > 0) {
            EXPECT_TRUE(Covers(triangles, c.inside));
        }
        EXPECT_FALSE(Covers(triangles, c.outside));
    }
    // A simple or sliced image is its whole rectangle, whatever its fill.
    image->SetType(Image::Type::Sliced);
    std::vector<Vector2> triangles;
    UiDrawListBuilder::ImageTriangles(*image, rect, triangles);
    EXPECT_NEAR(Area(triangles), 5000, 0.5f);
}

// Three images out of six are drawn, 18 vertices. The panel's colour is (1, 0.5, 1, 0.8) times the
// sprite's (0.5, 1, 1, 1), with alpha halved by its group: (0.5, 0.5, 1, 0.4).
TEST_F(UiDrawListBuilderTest, TheColourIsTheDrawnColourTimesTheSpritesAndHiddenImagesAreSkipped) {
    Sprite flat;
    flat.SetFlatColor(Color(0.5f, 1, 1, 1));
    Image* panel = MakeImage("Panel", Root(), {0, 0}, {400, 400});
    panel->SetColor(Color(1, 0.5f, 1, 0.8f));
    panel->SetSprite(&flat);
    panel->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* own = MakeImage("Own", panel->GetTransform(), {0, 0}, {10, 10});
    auto* ownGroup = own->GetGameObject().AddComponent<CanvasGroup>();
    ownGroup->SetAlpha(0.8f);
    ownGroup->SetIgnoreParentGroups(true);
    Image* inner = MakeImage("Inner", own->GetTransform(), {0, 0}, {10, 10});
    MakeImage("Off", Root(), {0, 0}, {10, 10})->SetEnabled(false);
    MakeImage("Gone", Root(), {0, 0}, {10, 10})->GetGameObject().SetActive(false);
    // An alpha of 0 leaves nothing to see, so the image is dropped from the list altogether, like
    // the disabled and the inactive one.
    MakeImage("Clear", Root(), {0, 0}, {10, 10})->SetColor(Color(1, 1, 1, 0));
    Build();
    ASSERT_EQ(list.vertices.size(), 18u);
    EXPECT_EQ(list.vertices[0].color, Color(0.5f, 0.5f, 1, 0.4f));
    // A group that ignores its parents starts the multiplying afresh, for what lies beneath it too.
    EXPECT_FLOAT_EQ(list.vertices[6].color.a, 0.8f);
    EXPECT_FLOAT_EQ(list.vertices[12].color.a, 0.8f);
    EXPECT_FLOAT_EQ(inner->DrawnColor().a, list.vertices[12].color.a) << "as the graphic itself says";
    // The overlay canvas is in screen pixels: the panel's corners lie around the screen's centre.
    EXPECT_NEAR(list.vertices[0].position.x, 340, 1e-3f);
    EXPECT_NEAR(list.vertices[0].position.y, 760, 1e-3f);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_FALSE(list.batches[0].depthTest);
    EXPECT_FALSE(list.batches[0].clipped);
}

TEST_F(UiDrawListBuilderTest, MasksClipTheirSubtreeWithinTheMasksAboveAndNoFurther) {
    RectTransform* outer = MakeRect("Outer", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    outer->GetGameObject().AddComponent<RectMask2D>();
    MakeImage("A", *outer, {0, 0}, {600, 100});
    RectTransform* inner = MakeRect("Inner", *outer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 200});
    inner->GetGameObject().AddComponent<RectMask2D>();
    MakeImage("B", *inner, {0, 0}, {50, 50});
    MakeImage("C", *outer, {0, 0}, {10, 10});
    MakeImage("D", Root(), {0, 0}, {10, 10});
    Build();
    ASSERT_EQ(list.batches.size(), 4u);
    // The inner mask spans 640 to 840 across, but the outer one ends at 740, which leaves a width
    // of 100. Its height lies wholly within the outer one and stays 200.
    const Rect outerClip(340, 760, 400, 400), innerClip(640, 860, 100, 200);
    // C goes back to the outer clip but cannot join A's batch, as B is drawn between them and the
    // order has to hold.
    const Rect expected[] = {outerClip, innerClip, outerClip};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(list.batches[i].clipped);
        EXPECT_NEAR(list.batches[i].clip.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(list.batches[i].clip.y, expected[i].y, 1e-3f);
        EXPECT_NEAR(list.batches[i].clip.width, expected[i].width, 1e-3f);
        EXPECT_NEAR(list.batches[i].clip.height, expected[i].height, 1e-3f);
        EXPECT_EQ(list.batches[i].count, 6u);
    }
    EXPECT_FALSE(list.batches[3].clipped);
}

TEST_F(UiDrawListBuilderTest, StencilMasksShowTheirSubtreeInsideTheirImageAndNotEqualGraphicsOutside) {
    Material outside;
    // Turns the test around for graphics with this material: they are drawn where the masks above
    // them do not cover.
    outside.SetInt(Mask::StencilComparison, Mask::StencilNotEqual);
    const Color shade(0, 0, 0, 0.75f), red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), yellow(1, 1, 0, 1);
    // A clear hole of 200 x 200 at the centre (440..640, 860..1060) that hides its own image.
    Image* hole = MakeImage("Hole", Root(), {0, 0}, {200, 200});
    // A plain image this clear would be left out of the list. A mask's image still has to mark the
    // stencil, or nothing beneath it would show.
    hole->SetColor(Color(1, 1, 1, 0));
    hole->GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* dark = MakeImage("Shade", hole->GetTransform(), {0, 0}, {1000, 1000});
    dark->SetColor(shade);
    dark->SetMaterial(&outside);
    // Has no material of its own, so of its 1000 units just the part within the hole shows, 440 to
    // 640 across and 1000 to 1040 up.
    MakeImage("Band", hole->GetTransform(), {0, 60}, {1000, 40})->SetColor(red);
    // A shown mask within the hole (560..620, 880..940) and a band through it.
    Image* inner = MakeImage("Inner", hole->GetTransform(), {50, -50}, {60, 60});
    inner->SetColor(green);
    inner->GetGameObject().AddComponent<Mask>();
    MakeImage("Deep", inner->GetTransform(), {0, 0}, {1000, 20})->SetColor(blue);
    // After the hole's subtree its masks are gone: a later mask shows its image wherever it covers.
    Image* after = MakeImage("After", Root(), {0, 0}, {1000, 10});
    after->SetColor(yellow);
    after->GetGameObject().AddComponent<Mask>();
    // With no mask above it there is nothing to lie outside of: its count is that of the bare
    // stencil, so the not-equal test fails everywhere.
    Image* lost = MakeImage("Lost", Root(), {-400, 700}, {100, 100});
    lost->SetMaterial(&outside);
    Build();
    // The points lie on both sides of each mask's edge, where elements overlap or are cut off; no
    // colour means that nothing at all was written there.
    const struct {
        Vector2 at;
        std::optional<Color> colour;
        const char* what;
    } cases[] = {
        {{500, 1020}, red, "a band beneath the hole, inside it"},
        {{300, 1020}, shade, "the band outside the hole: the shade"},
        {{300, 700}, shade, "the shade outside the hole"},
        {{460, 880}, std::nullopt, "inside the hole, the shade is not drawn and the hole's image is hidden"},
        {{590, 930}, green, "the inner mask's image shows"},
        {{590, 910}, blue, "a band inside both masks"},
        {{470, 910}, std::nullopt, "the band within the hole but outside the inner mask"},
        {{300, 910}, shade, "the band outside both masks"},
        {{500, 960}, yellow, "after the masks, inside where the hole was"},
        {{300, 960}, yellow, "after the masks, outside"},
        {{140, 1660}, std::nullopt, "a not-equal graphic outside every mask draws nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Color> top = TopColourAt(c.at);
        // Stops at a mismatch before either side is dereferenced; two empty sides are a match.
        ASSERT_EQ(top.has_value(), c.colour.has_value());
        if (top) {
            EXPECT_EQ(*top, *c.colour);
        }
    }
}

// Build() is given no camera, so the one tagged as main has to be found. The vertices stay in
// world space, z 10 here, and the batch's matrix projects them.
TEST_F(UiDrawListBuilderTest, AWorldSpaceCanvasIsSeenThroughTheMainCameraAndHidesBehindTheWorld) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    Canvas* label = MakeCanvas("Label");
    label->SetRenderMode(Canvas::RenderMode::WorldSpace);
    label->GetTransform().SetPosition({0, 0, 10});
    MakeImage("Box", label->GetTransform(), {0, 0}, {1, 1});
    Build();
    ASSERT_EQ(list.batches.size(), 1u) << "the empty overlay canvas draws nothing";
    const UiBatch& world = list.batches[0];
    EXPECT_TRUE(world.depthTest);
    EXPECT_EQ(world.viewProjection, camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
    EXPECT_NEAR(list.vertices[world.first].position.z, 10, 1e-4f);
}

// Glyphs drawn at 10 pixels, 8 from a line's top to its baseline; every glyph a 3 x 7 box one pixel right of the
// pen, reaching 7 above the baseline; 'q' has no picture.
class BoxGlyphs final : public IGlyphSource {
public:
    float PixelSize() const override { return 10; }
    float Ascent() const override { return 8; }
    // Whether the letter is bold or not makes no difference here. Returning false leaves out
    // untouched and stands for a character without a picture.
    bool Find(char32_t c, bool, Glyph& out) override {
        if (c == U'q') return false;
        out = Glyph{Rect(0.5f, 0.25f, 0.1f, 0.2f), 1, 7, 3, 7};
        return true;
    }
};

TEST_F(UiDrawListBuilderTest, ALabelDrawsItsGlyphsLineByLineAtTheAlignmentInItsRunsColours) {
    // Size 20 in the fixed metrics: characters 10 wide, lines 25 high; glyph boxes scale by 2.
    BoxGlyphs glyphs;
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(20);
    label->SetAlignment(TextAnchor::UpperCenter);
    label->SetColor(Color(1, 1, 1, 1));
    // The tags and the line break yield no vertices and q has no picture, so c is the third glyph
    // and starts at vertex 12.
    label->SetText("ab\n<color=#00FF00>cq</color>");
    Build();
    EXPECT_TRUE(list.vertices.empty()) << "no glyph source, no text";

    builder.SetGlyphSource(&glyphs);
    Build();
    ASSERT_EQ(list.vertices.size(), 18u) << "a, b and c; q has no picture";
    // The block is 20 wide, centred, from y 50 down; line 0 is 20 wide, its baseline 16 below the top.
    const UiVertex& a = list.vertices[0];
    // Half of the line's 20 to the left of the centre, then the glyph's offset of 1 pixel at scale
    // 2.
    EXPECT_NEAR(a.position.x, 540 - 10 + 2, 1e-3f);
    // The top of the rectangle is 960 + 50 and the baseline lies 8 x 2 = 16 below it. The box
    // rests on the baseline, so this is its bottom edge; its top is 7 x 2 = 14 higher.
    EXPECT_NEAR(a.position.y, 960 + 50 - 16, 1e-3f);
    EXPECT_NEAR(list.vertices[2].position.x, 540 - 10 + 2 + 6, 1e-3f);
    EXPECT_NEAR(list.vertices[2].position.y, 960 + 50 - 16 + 14, 1e-3f);
    // v runs downwards in the atlas, so the bottom of the glyph is at 0.25 + 0.2.
    EXPECT_EQ(a.uv, Vector2(0.5f, 0.45f));
    EXPECT_EQ(list.vertices[2].uv, Vector2(0.6f, 0.25f));
    EXPECT_EQ(a.color, Color(1, 1, 1, 1));
    // Line 1 ("cq", 20 wide as measured) sits 25 lower, in green.
    const UiVertex& c = list.vertices[12];
    EXPECT_NEAR(c.position.x, 540 - 10 + 2, 1e-3f);
    EXPECT_NEAR(c.position.y, 960 + 25 - 16, 1e-3f);
    EXPECT_EQ(c.color, Color(0, 1, 0, 1));

    label->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Build();
    EXPECT_EQ(list.vertices[12].color, Color(0, 1, 0, 0.5f));
}

TEST_F(UiDrawListBuilderTest, AGradientRunFadesFromItsTopColourToItsBottomColourOverALine) {
    // Presets are registered for the whole program and not for this test, which is why they are
    // cleared straight after the build, before an assertion can end the test early.
    TextGradients::Register("Sunset", {Color(1, 1, 0, 1), Color(1, 0, 0, 1)});
    BoxGlyphs glyphs;
    builder.SetGlyphSource(&glyphs);
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(20);  // lines 25 high; the glyph box runs from 2 to 16 below the line's top
    label->SetText("<gradient=\"Sunset\">a</gradient><gradient=\"Unknown\">b</gradient>");
    Build();
    TextGradients::Clear();
    ASSERT_EQ(list.vertices.size(), 12u);
    const Color bottom = list.vertices[0].color, top = list.vertices[2].color;
    // The blend runs over the line's full 25 and not over the glyph's own box, so green falls from
    // 1 - 0.08 = 0.92 at its top to 0.36 at its bottom. Red is 1 at both ends.
    EXPECT_FLOAT_EQ(top.g, 1 - 2.0f / 25);
    EXPECT_FLOAT_EQ(bottom.g, 1 - 16.0f / 25);
    EXPECT_FLOAT_EQ(top.r, 1);
    EXPECT_EQ(list.vertices[6].color, list.vertices[8].color) << "an unknown preset draws in the run's colour";
}

// One sprite drawn in three ways: stretched, sliced by its border, and inline in text. Its
// rectangle is counted from the bottom left of a 200 x 100 sheet, which gives u from 0.5 to 1 and
// v from 1 at the bottom to 0.5 at the top.
TEST_F(UiDrawListBuilderTest, ASpriteWithATextureDrawsItsRectangleOfThatTextureInTheImagesColour) {
    Texture sheet(200, 100);
    Sprite badge;
    badge.SetTexture(&sheet);
    badge.SetRect({100, 0, 100, 50});  // the bottom right quarter, rows 50..100 from the top
    badge.SetBorder({10, 10, 10, 10});
    MakeImage("Before", Root(), {0, 300}, {10, 10});
    Image* image = MakeImage("Badge", Root(), {0, 0}, {400, 200});
    image->SetSprite(&badge);
    image->SetColor(Color(1, 1, 1, 0.5f));
    MakeImage("After", Root(), {0, -300}, {10, 10});
    Build();
    // Plain quads sample nothing, so the one after the picture joins its batch.
    ASSERT_EQ(list.batches.size(), 2u);
    const UiBatch& pictured = list.batches[1];
    EXPECT_EQ(list.batches[0].texture, nullptr);
    EXPECT_EQ(pictured.texture, &sheet);
    ASSERT_EQ(pictured.count, 12u);
    // A negative u marks a quad that samples nothing, so it can share a batch with any texture.
    EXPECT_LT(list.vertices[pictured.first + 6].uv.x, 0);
    const UiVertex& low = list.vertices[pictured.first];       // bottom left
    const UiVertex& high = list.vertices[pictured.first + 2];  // top right
    EXPECT_EQ(low.color, Color(1, 1, 1, 0.5f)) << "the image's colour, not the sprite's";
    EXPECT_FLOAT_EQ(low.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(low.uv.y, 1);
    EXPECT_FLOAT_EQ(high.uv.x, 1);
    EXPECT_FLOAT_EQ(high.uv.y, 0.5f);

    // Sliced: the corners keep 10 canvas units and 10 of the sprite's pixels.
    image->SetType(Image::Type::Sliced);
    Build();
    // Nine parts of six vertices make 54, and the plain quad after them adds 6.
    ASSERT_EQ(list.batches[1].count, 60u);
    const UiVertex& corner = list.vertices[list.batches[1].first];
    const UiVertex& inner = list.vertices[list.batches[1].first + 2];
    EXPECT_NEAR(inner.position.x - corner.position.x, 10, 1e-3f);
    EXPECT_NEAR((inner.uv.x - corner.uv.x) * 200, 10, 1e-3f);
    EXPECT_NEAR((corner.uv.y - inner.uv.y) * 100, 10, 1e-3f);

    // Inline in text, from the label's sheet, a square of the font size.
    BoxGlyphs glyphs;
    builder.SetGlyphSource(&glyphs);
    // Hides the image that uses the same sheet, so a batch with this texture can come from the
    // label alone.
    image->GetGameObject().SetActive(false);
    SpriteSheet icons;
    icons.SetSprites({Ref<Sprite>(&badge)});
    RectTransform* rect = MakeRect("Price", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetSpriteSheet(&icons);
    label->SetFontSize(20);
    label->SetText("a<sprite=0>b");
    Build();
    std::vector<const UiBatch*> inlined;
    for (const UiBatch& b : list.batches) {
        if (b.texture == &sheet) inlined.push_back(&b);
    }
    ASSERT_EQ(inlined.size(), 1u) << "the letters around it sample the atlas";
    ASSERT_EQ(inlined[0]->count, 6u);
    const UiVertex& from = list.vertices[inlined[0]->first];
    const UiVertex& to = list.vertices[inlined[0]->first + 2];
    // The picture is square at the font size although the sprite is twice as wide as high.
    EXPECT_NEAR(to.position.x - from.position.x, 20, 1e-3f);
    EXPECT_NEAR(to.position.y - from.position.y, 20, 1e-3f);
    EXPECT_FLOAT_EQ(from.uv.x, 0.5f);
    EXPECT_EQ(from.color, Color(1, 1, 1, 1));
}

// Unlike a texture, a generated picture holds coverage without colour, so the sprite's colour
// times the image's tints it: (0, 0.5, 1) at alpha 0.5.
TEST_F(UiDrawListBuilderTest, AGeneratedPictureIsDrawnFromTheAtlasInTheSpritesColourSlicedByItsBorder) {
    CoverageAtlas atlas;
    BoxGlyphs glyphs;
    builder.SetAtlas(&atlas);
    builder.SetGlyphSource(&glyphs);
    Sprite button;
    button.SetRect({0, 0, 64, 64});
    button.SetFlatColor(Color(0, 0.5f, 1, 1));
    button.SetGeneratedPicture(Sprite::Picture::RoundedRect);
    button.SetBorder({16, 16, 16, 16});
    Image* image = MakeImage("Button", Root(), {0, 0}, {400, 100});
    image->SetSprite(&button);
    image->SetColor(Color(1, 1, 1, 0.5f));
    Build();
    ASSERT_EQ(list.vertices.size(), 6u) << "a simple image stretches the picture";
    EXPECT_TRUE(atlas.Changed());
    // Starts with its lower bounds at 1 and its upper bounds at 0, so the first vertex sets all
    // four and the loop grows them to the area sampled.
    Rect uv(1, 1, -1, -1);
    for (const UiVertex& v : list.vertices) {
        EXPECT_EQ(v.color, Color(0, 0.5f, 1, 0.5f));
        EXPECT_GE(v.uv.x, 0);
        uv = Rect::MinMaxRect(std::min(uv.x, v.uv.x), std::min(uv.y, v.uv.y), std::max(uv.XMax(), v.uv.x), std::max(uv.YMax(), v.uv.y));
    }
    // The 64 x 64 sprite takes 64 pixels of the atlas each way.
    EXPECT_NEAR(uv.width * CoverageAtlas::Size, 64, 1e-3f);
    EXPECT_NEAR(uv.height * CoverageAtlas::Size, 64, 1e-3f);

    // Sliced: nine parts, the corners 16 canvas units and a quarter of the picture each.
    image->SetType(Image::Type::Sliced);
    Build();
    ASSERT_EQ(list.vertices.size(), 54u);
    const UiVertex& corner = list.vertices[0];  // bottom-left part, its bottom-left corner
    const UiVertex& inner = list.vertices[2];   // and its top-right corner
    EXPECT_NEAR(inner.position.x - corner.position.x, 16, 1e-3f);
    EXPECT_NEAR(inner.position.y - corner.position.y, 16, 1e-3f);
    EXPECT_NEAR((inner.uv.x - corner.uv.x) * CoverageAtlas::Size, 16, 1e-3f);
    // Subtracted the other way round than the positions, because v falls towards the top.
    EXPECT_NEAR((corner.uv.y - inner.uv.y) * CoverageAtlas::Size, 16, 1e-3f);

    // An initial: its disc, then its letter in white over it; the disc is drawn into the atlas once.
    Sprite spy;
    spy.SetRect({0, 0, 64, 64});
    spy.SetFlatColor(Color(1, 0, 0, 1));
    spy.SetGeneratedPicture(Sprite::Picture::Initial);
    spy.SetInitial("S");
    image->SetType(Image::Type::Simple);
    image->SetSprite(&spy);
    image->SetColor(Color(1, 1, 1, 1));
    Build();
    // Six vertices for the disc and then six for the letter, whose texture coordinates are those
    // of the stub glyph.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[6].color, Color(1, 1, 1, 1));
    EXPECT_EQ(list.vertices[6].uv, Vector2(0.5f, 0.45f));
    // Clears the mark left by drawing the disc, so the build after it would set it again if the
    // picture were drawn a second time.
    atlas.TakeChanges();
    Build();
    EXPECT_FALSE(atlas.Changed());

    // Without an atlas a picture is a plain quad of its colour.
    builder.SetAtlas(nullptr);
    Build();
    EXPECT_LT(list.vertices[0].uv.x, 0);
}

}  // namespace

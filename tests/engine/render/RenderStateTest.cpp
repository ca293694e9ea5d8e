/*
 * Checks the state that render components and global render settings keep, without looking at
 * drawn pixels. The tests create components on new game objects, or fetch the shared settings and
 * debug lines through Get, then set values and read them back. Frames are run only for the debug
 * lines, whose lifetime depends on time passing.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/math/MathAssertions.h"
#include "engine/render/CameraOutline.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

class RenderStateTest : public EngineTest {};

TEST_F(RenderStateTest, ASpriteRendererIsAsLargeAsItsSpriteAroundThePivot) {
    Sprite sprite;
    sprite.SetRect({0, 0, 200, 100});
    sprite.SetPivot({0, 0});
    auto* r = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    // Without a sprite the bounds have no size.
    EXPECT_EQ(r->GetBounds().Size(), Vector3::Zero);
    r->SetSprite(&sprite);
    r->SetColor({1, 1, 1, 0.5f});
    Bounds b = r->GetBounds();
    EXPECT_TRUE(ApproxEqual(b.Min(), {0, 0, 0}));
    // A rect of 200 by 100 gives 2 by 1 units, so 100 sprite pixels make one unit. With the pivot
    // at (0, 0) the box starts at the object's position and extends only to the right and up.
    EXPECT_TRUE(ApproxEqual(b.Max(), {2, 1, 0}));
    EXPECT_EQ(r->Color().a, 0.5f);
}

TEST_F(RenderStateTest, LineAndTrailGradientsAreCopiesUntilSetBack) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    Gradient fade = line->ColorGradient();
    fade.SetAlphaKeys({{0, 0}, {1, 0.5f}, {0, 1}});
    // The line still has its two alpha keys, because editing the fetched gradient does not reach
    // the renderer until it is set back.
    EXPECT_EQ(line->ColorGradient().AlphaKeys().size(), 2u);
    line->SetColorGradient(fade);
    trail->SetColorGradient(fade);
    EXPECT_EQ(line->ColorGradient(), fade);
    EXPECT_EQ(trail->ColorGradient().Evaluate(0.5f).a, 1);
}

TEST_F(RenderStateTest, ALineRendererIsBoundedByItsPoints) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // With no width the box is exactly the extent of the points, taken separately on each axis.
    line->SetWidth(0);
    line->SetPositions({{0, 0, 0}, {4, 2, 0}, {-1, 0, 6}});
    Bounds b = line->GetBounds();
    EXPECT_TRUE(ApproxEqual(b.Min(), {-1, 0, 0}));
    EXPECT_TRUE(ApproxEqual(b.Max(), {4, 2, 6}));
}

// Out-of-range values are corrected, not rejected: a shadow distance of -5 becomes 0, a VSync
// count of 9 becomes 4 and a frame rate of 0 becomes -1.
TEST_F(RenderStateTest, SettingsAreKeptWithinTheirRanges) {
    auto& s = RenderSettings::Get();
    s.SetFogStartDistance(20);
    s.SetFogEndDistance(80);
    s.SetShadowDistance(-5);
    s.SetVSyncCount(9);
    s.SetTargetFrameRate(0);
    EXPECT_EQ(s.FogStartDistance(), 20);
    EXPECT_EQ(s.FogEndDistance(), 80);
    EXPECT_EQ(s.ShadowDistance(), 0);
    EXPECT_EQ(s.VSyncCount(), 4);
    EXPECT_EQ(s.TargetFrameRate(), -1);
    s.SetTargetFrameRate(60);
    EXPECT_EQ(s.TargetFrameRate(), 60);
}

TEST_F(RenderStateTest, DebugLinesStayTheirDurationAndAtLeastTheFrameThatDrewThem) {
    auto& lines = DebugLines::Get();
    lines.DrawLine(Vector3::Zero, Vector3::Up, Color::Red);
    lines.DrawLine(Vector3::Zero, Vector3::Right, Color::Green, 0.5f);
    EXPECT_EQ(lines.Lines().size(), 2u);
    Frames(1);
    // The red line had no duration and goes after one frame, while the green one has 0.5 s. The 30
    // further frames outlast that.
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_EQ(lines.Lines()[0].color, Color::Green);
    Frames(30);
    EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(RenderStateTest, TheOutlineIsOnlySwitchedOnAndOff) {
    auto* outline = GameObject::Create("Main Camera")->AddComponent<CameraOutline>();
    EXPECT_TRUE(outline->Enabled());
    outline->SetEnabled(false);
    // The component is off although its game object is still active.
    EXPECT_FALSE(outline->IsActiveAndEnabled());
}

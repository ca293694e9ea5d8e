/*
 * Builds a scroll view and checks where the snapping helpers leave its content, first at once and
 * then by tween. Content and items share upper-left anchors and pivots, so a snap negates the
 * item's position: an item at (300, -800) brings the content to (-300, 800). The animated cases
 * step frames and also cover a paused world and a target beyond the scroll range.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFixture.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

using namespace engine;

// A 400 x 400 viewport over a 1000 x 1600 content hung from its upper-left corner, with items down its side.
class UIExtensionsSnap : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        viewport = MakeRect("Viewport", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        viewport->GetGameObject().AddComponent<Image>();
        content = MakeRect("Content", *viewport, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 1600});
        scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        item = MakeRect("Item", *content, {0, 1}, {0, 1}, {0, 1}, {300, -800}, {100, 100});
        // The content can travel 1600 - 400 = 1200 down at most, so this item at 1500 can never be
        // brought to the viewport's top.
        last = MakeRect("Last", *content, {0, 1}, {0, 1}, {0, 1}, {0, -1500}, {100, 100});
    }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* item = nullptr;
    RectTransform* last = nullptr;
};

TEST_F(UIExtensionsSnap, SnappingNowPutsTheTargetWhereTheContentOriginIs) {
    UIExtensions::SnapVerticallyNow(*scroll, *item);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 800));
    // Back to the origin, so that the next result shows only the axis which that call moves.
    content->SetAnchoredPosition({0, 0});
    UIExtensions::SnapHorizontallyNow(*scroll, *item);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-300, 0));
    content->SetAnchoredPosition({0, 0});
    UIExtensions::SnapNow(*scroll, *item);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-300, 800));
}

TEST_F(UIExtensionsSnap, AnAnimatedSnapRunsUnscaledAndStopsAtTheContentsEnd) {
    // With a time scale of zero, a tween on scaled time would never leave its start.
    Time::SetTimeScale(0);
    UIExtensions::SnapVerticallyAnimated(*scroll, *item, 0.5f, Ease::Linear);
    Frames(40);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3f) << "the snap goes on while the world is paused";

    content->SetAnchoredPosition({0, 0});
    UIExtensions::SnapVerticallyAnimated(*scroll, *last, 1.0f, Ease::Linear);
    Frames(70);
    EXPECT_FALSE(Tweens::IsTweening(TweenId(scroll)));
    // The tween ends on the first frame beyond 1200, and how far beyond depends on the frame step,
    // hence a range and not an exact value.
    float y = content->AnchoredPosition().y;
    EXPECT_GT(y, 1200.0f) << "it passed the end once";
    EXPECT_LT(y, 1300.0f) << "and stopped there instead of going on to 1500";
}

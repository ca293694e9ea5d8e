/*
 * Checks how a scroll view ties the place of its content to normalised positions, drags, clipping
 * and tweens. The fixture's sizes leave 600 units hidden across and 1200 down, and the expected
 * numbers follow from these: the horizontal position is -x / 600 and the vertical one 1 - y /
 * 1200, where x and y are the content's anchored position. Drags go in as injected touches, and
 * frames are run after each one before a result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

// A child with drag handlers of its own that hands its drags to the scroll view, as the game's buttons do.
class PassesDragsOn : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Must be set before the first drag: the handlers use it without a check.
    ScrollRect* scroll = nullptr;
    int drags = 0;
    void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
    // Counts the drag events it hands on, so a test can tell that they came through the child and
    // not straight to the scroll view.
    void OnDrag(PointerEventData& e) override {
        ++drags;
        scroll->OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

// A 400 x 400 viewport at the canvas centre (so viewport points are canvas points) over a 1000 x 1600 content
// hung from its upper-left corner: at rest the content's top-left sits on the viewport's, scrolled to the top.
class ScrollRectTest : public UITest {
protected:
    // The base goes first because it makes the canvas that Root() returns. The scroll view is
    // added last and gets a content that already has its size and place.
    void SetUp() override {
        UITest::SetUp();
        viewport = MakeRect("Viewport", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        viewport->GetGameObject().AddComponent<Image>();
        content = MakeRect("Content", *viewport, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 1600});
        scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionsFollowTheContentOnBothAxes) {
    struct Case {
        Vector2 anchored;
        Vector2 normalised;
    };
    // Worked for the third row: 300 / 600 = 0.5 across and 1 - 600 / 1200 = 0.5 down. For the
    // last: -150 / 600 = -0.25 and 1 + 240 / 1200 = 1.2.
    const std::vector<Case> cases = {
        {{0, 0}, {0, 1}},
        {{-600, 1200}, {1, 0}},
        {{-300, 600}, {0.5f, 0.5f}},
        {{-150, 900}, {0.25f, 0.25f}},
        // Past the ends: not clamped, so a snap can tell it went too far.
        {{150, -240}, {-0.25f, 1.2f}},
    };
    for (const auto& c : cases) {
        content->SetAnchoredPosition(c.anchored);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.normalised.x, 1e-4f) << c.anchored.ToString();
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised.y, 1e-4f) << c.anchored.ToString();

        // Moved somewhere unrelated first, so a setter that does nothing, or sets one axis only,
        // can't pass on the position the content already had.
        content->SetAnchoredPosition({77, -33});
        scroll->SetNormalizedPosition(c.normalised);
        EXPECT_EQ(content->AnchoredPosition(), c.anchored) << c.normalised.ToString();

        content->SetAnchoredPosition({77, -33});
        scroll->SetHorizontalNormalizedPosition(c.normalised.x);
        scroll->SetVerticalNormalizedPosition(c.normalised.y);
        EXPECT_EQ(content->AnchoredPosition(), c.anchored) << "axis by axis " << c.normalised.ToString();
    }
}

TEST_F(ScrollRectTest, ContentThatFitsReadsAsAtItsStart) {
    // The hidden width is now 300 - 400 = -100, so position 1 puts the content at x = -1 * -100 =
    // 100, with its right edge on the viewport's.
    content->SetSizeDelta({300, 1600});
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().x, 100.0f, 1e-4f) << "a smaller content goes to the far edge";
    // With nothing to scroll, the reading is one end or the other and no fraction: 0 at rest, 1
    // for a content moved left of it.
    content->SetAnchoredPosition({-50, 0});
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f) << "a smaller content past its start";

    // Without a content the position reads as zero, and setting it must do no harm: the last call
    // has no result to check.
    scroll->SetContent(nullptr);
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2::Zero);
    scroll->SetNormalizedPosition({0.5f, 0.5f});
}

TEST_F(ScrollRectTest, DragOnAChildMovesTheContentAlongItsAxesWithoutClicking) {
    scroll->SetHorizontal(false);
    int clicks = 0;
    std::vector<Vector2> changes;
    scroll->OnValueChanged.Subscribe([&](Vector2 p) { changes.push_back(p); });
    Image* item = MakeImage("Item", *content, {0, 0}, {300, 300});
    auto* itemRect = item->GetRectTransform();
    // MakeImage anchors to the parent's centre, so the item is anchored again to the content's
    // upper-left corner, from which its offset is counted.
    itemRect->SetAnchorMin({0, 1});
    itemRect->SetAnchorMax({0, 1});
    itemRect->SetAnchoredPosition({200, -200});  // the viewport's centre
    item->GetGameObject().AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });

    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().MoveTouch(1, Screen({5, 50}));  // past the threshold: the drag starts here
    Frames(1);
    EXPECT_TRUE(scroll->IsDragging());
    // The frame that starts the drag moves nothing: the distance counts from where the drag began,
    // (5, 50), and not from the press at (0, 0).
    EXPECT_EQ(content->AnchoredPosition(), Vector2::Zero);
    // 350 - 50 = 300 up, which reads as 1 - 300 / 1200 = 0.75. The 75 across is dropped because
    // horizontal scrolling is off.
    Inject().MoveTouch(1, Screen({80, 350}));
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 300)) << "vertical only";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.75f, 1e-4f);

    // Clamped: dragging the top of the content below the viewport's top stops at the top.
    Inject().MoveTouch(1, Screen({80, -200}));
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), Vector2::Zero);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(clicks, 0) << "a drag takes the press from the button";

    // Without limits the content may leave the viewport's edge. The drag begins at -20 and ends at
    // -120, so the content hangs 100 below its rest and reads as 1 + 100 / 1200, about 1.08.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Inject().BeginTouch(2, Screen({0, 0}));
    Frames(1);
    Inject().MoveTouch(2, Screen({0, -20}));
    Frames(1);
    Inject().MoveTouch(2, Screen({0, -120}));
    Frames(1);
    Inject().EndTouch(2);
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, -100));
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, AChildThatTakesTheDragCanPassItOn) {
    Image* item = MakeImage("Item", *content, {0, 0}, {300, 300});
    item->GetRectTransform()->SetAnchorMin({0, 1});
    item->GetRectTransform()->SetAnchorMax({0, 1});
    item->GetRectTransform()->SetAnchoredPosition({200, -200});
    auto* passer = item->GetGameObject().AddComponent<PassesDragsOn>();
    passer->scroll = scroll;

    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().MoveTouch(1, Screen({-50, 0}));
    Frames(1);
    Inject().MoveTouch(1, Screen({-250, 100}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    // Two moves, two events: the frame that begins the drag sends a drag as well, with no distance
    // covered yet. From (-50, 0) to (-250, 100) the content then goes (-200, 100).
    EXPECT_EQ(passer->drags, 2);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(-200, 100));
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ContentIsHitOnlyInsideTheViewport) {
    EXPECT_NE(viewport->GetGameObject().GetComponent<RectMask2D>(), nullptr) << "the viewport clips by itself";
    // 100 x 100 at content point (500, -500): canvas (300, -300), outside the 400 x 400 viewport at rest.
    Image* item = MakeImage("Far", *content, {0, 0}, {100, 100});
    item->GetRectTransform()->SetAnchorMin({0, 1});
    item->GetRectTransform()->SetAnchorMax({0, 1});
    item->GetRectTransform()->SetAnchoredPosition({500, -500});

    std::vector<RaycastResult> hits;
    // Looks through the whole list, since hits on other elements say nothing about the item.
    auto hitsItem = [&] {
        eventSystem->RaycastAll(Screen({300, -300}), hits);
        for (const auto& h : hits) {
            if (h.Target.Get() == &item->GetGameObject()) return true;
        }
        return false;
    };
    EXPECT_FALSE(hitsItem()) << "the point is on the item but outside the viewport";
    viewport->GetGameObject().GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_TRUE(hitsItem()) << "only the viewport's mask kept it out";
    viewport->GetGameObject().GetComponent<RectMask2D>()->SetEnabled(true);
    content->SetAnchoredPosition({-150, 150});  // the item at canvas (150, -150)
    eventSystem->RaycastAll(Screen({150, -150}), hits);
    ASSERT_FALSE(hits.empty());
    // The viewport's own image covers this point too, so the item must come before it in the list.
    EXPECT_EQ(hits.front().Target.Get(), &item->GetGameObject());
}

TEST_F(ScrollRectTest, NormalisedPositionTweensMoveTheContent) {
    // Two tweens run side by side on one scroll view, each writing its own axis. They start from
    // (0, 1), so half a second of linear change brings both to 0.5.
    UITweens::DoVerticalNormalizedPos(*scroll, 0.0f, 1).SetEase(Ease::Linear);
    UITweens::DoHorizontalNormalizedPos(*scroll, 1.0f, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    // One frame more than the 30 that remain, so rounding in the summed frame times can't leave
    // the tweens short of their ends.
    Frames(31);
    EXPECT_NEAR(content->AnchoredPosition().x, -600, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-3f);

    UITweens::DoNormalizedPos(*scroll, {0, 1}, 1);
    Frames(61);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(Tweens::KillTarget(scroll), 0) << "tweens end when complete";
}

}  // namespace

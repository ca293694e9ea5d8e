/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle, a local position
 * and screen corners. Most tests hang children under a fixed 400 x 200 parent at the centre of the
 * canvas and compare them with values worked out by hand. Others resize or replace the parent,
 * where the authored values must survive while the derived ones change. The last test checks the
 * canvas itself, whose scale turns reference units into screen pixels. Rectangles are relative to
 * their own pivot, local positions to the parent's pivot, and y points up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "engine/data/Cloning.h"

using namespace engine;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, Tolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, Tolerance) << what;
}

class RectTransformTest : public UITest {
protected:
    // The base SetUp has to run first, because the parent is created under Root(). The parent
    // reaches from (-200, -100) to (200, 100) around its pivot, which the expected values below
    // build on. A test that resets the world calls this again to get a new parent.
    void SetUp() override {
        UITest::SetUp();
        parent = MakeRect("Parent", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInAFixedParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;             // in the child's own space
        Vector2 localPosition;  // the pivot in the parent's space
    };
    // The size is the parent's span between the anchors plus sizeDelta, and the rect starts at
    // minus pivot times size: 400 - 20 = 380 wide gives x = -190. The local position is the anchor
    // point plus the anchored position: the top-left corner (-200, 100) plus (10, -10) gives
    // (-190, 90).
    const std::vector<Case> cases = {
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {-190, 90}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 5}, {-100, 40}, {-150, -20, 300, 40}, {0, 5}},
        {"pivot at lower right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {20, 0}, {60, 40}, {-60, 0, 60, 40}, {20, 0}},
        {"bottom-right anchors", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {60, 60}, {-30, -30, 60, 60}, {170, -70}},
    };
    for (const auto& c : cases) {
        RectTransform* child = MakeRect(c.what, *parent, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectRect(child->GetRect(), c.rect, c.what);
        EXPECT_EQ(Vector2(child->LocalPosition()), c.localPosition) << c.what;
        EXPECT_EQ(child->AnchoredPosition(), c.anchored) << c.what;
    }
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInAStretchedParent) {
    // Stretched over the 400 x 200 parent less 40 x 20, 10 to the right: 360 x 180 around its pivot.
    RectTransform* stretched = MakeRect("Stretched", *parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -20});
    ExpectRect(stretched->GetRect(), {-180, -90, 360, 180}, "stretched parent");
    EXPECT_EQ(Vector2(stretched->LocalPosition()), Vector2(10, 0));
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 localPosition;
    };
    // The parent now reaches from (-180, -90) to (180, 90). The right half spans 0.5 to 1 of 360,
    // so it is 180 wide, and with its pivot on the left edge it starts at 0. Along the bottom, 360
    // - 10 = 350 wide, the pivot lies at -90 + 5 = -85.
    const std::vector<Case> cases = {
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-170, -70, 340, 140}, {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {-170, 80}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -90, 180, 180}, {0, 0}},
        {"along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-10, 30}, {-175, 0, 350, 30}, {0, -85}},
        {"bottom-right anchors", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 20}, {-20, 0, 20, 20}, {175, -85}},
    };
    for (const auto& c : cases) {
        RectTransform* child = MakeRect(c.what, *stretched, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectRect(child->GetRect(), c.rect, c.what);
        EXPECT_EQ(Vector2(child->LocalPosition()), c.localPosition) << c.what;
        EXPECT_EQ(child->AnchoredPosition(), c.anchored) << c.what;
        // Corner 0 is the lower-left one, so the rect's x and y are added to the pivot's place on
        // screen. For the top-left case that is 550 - 170 + 0 = 380 and 960 + 80 - 30 = 1010.
        auto world = child->GetWorldCorners();
        // The stretched parent's pivot is at canvas (10, 0), screen (550, 960).
        EXPECT_EQ(world[0], Vector3(550 + c.localPosition.x + c.rect.x, 960 + c.localPosition.y + c.rect.y, 0)) << c.what;
    }
}

TEST_F(RectTransformTest, ResizingAParentKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform* stretched = MakeRect("Stretched", *parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform* corner = MakeRect("Corner", *parent, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30});
    RectTransform* inner = MakeRect("Inner", *stretched, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {10, 10});

    // No frame runs between the resize and the checks, so the new values must be there at once,
    // down to the grandchild. The corner's anchor moves to (-300, 150), which puts its pivot at
    // (-290, 140); the stretched child's lower-right corner moves to (290, -140), which puts inner
    // at (285, -135).
    parent->SetSizeDelta({600, 300});

    ExpectRect(stretched->GetRect(), {-290, -140, 580, 280}, "stretched");
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(10, -10));
    EXPECT_EQ(Vector2(corner->LocalPosition()), Vector2(-290, 140));
    EXPECT_EQ(inner->AnchoredPosition(), Vector2(-5, 5));
    EXPECT_EQ(Vector2(inner->LocalPosition()), Vector2(285, -135));
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAgainstTheAnchors) {
    RectTransform* child = MakeRect("Child", *parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    child->SetOffsetMin({10, 20});
    // Moving the upper-right edges must leave the lower-left ones where the line above put them.
    // The width becomes 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140, and the central
    // pivot shifts to (-190 + 180, -80 + 70) = (-10, -10).
    child->SetOffsetMax({-30, -40});
    ExpectRect(child->GetRect(), {-180, -70, 360, 140}, "offsets");
    EXPECT_EQ(Vector2(child->LocalPosition()), Vector2(-10, -10));
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child->SizeDelta(), Vector2(-40, -60));
}

TEST_F(RectTransformTest, SizeAlongAnAxisAndInsetFromAnEdge) {
    RectTransform* child = MakeRect("Child", *parent, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors span 200 x 200, half the parent's width and all of its height, and stay as they
    // are. The size delta takes up the difference: 150 - 200 = -50 and 120 - 200 = -80.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
    EXPECT_NEAR(child->GetRect().width, 150, Tolerance);
    EXPECT_NEAR(child->GetRect().height, 120, Tolerance);
    EXPECT_EQ(child->SizeDelta(), Vector2(-50, -80));

    RectTransform* placed = MakeRect("Placed", *parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    placed->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 80);
    placed->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
    auto corners = placed->GetLocalCorners();
    // Local corners are relative to the pivot, so the local position is added to get parent space.
    // The top inset is measured downwards: the upper edge is at 100 - 20 = 80 and the lower one 50
    // beneath it, at 30.
    Vector2 lowerLeftInParent = Vector2(placed->LocalPosition()) + Vector2(corners[0]);
    EXPECT_EQ(lowerLeftInParent, Vector2(-200 + 30, 100 - 20 - 50));
    EXPECT_NEAR(placed->GetRect().width, 80, Tolerance);
    EXPECT_NEAR(placed->GetRect().height, 50, Tolerance);
}

TEST_F(RectTransformTest, WorldCornersAreScreenPixelsOnAScreenCanvas) {
    RectTransform* child = MakeRect("Child", *parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 20});
    auto world = child->GetWorldCorners();
    // The parent's lower-left corner is at canvas (-200, -100), screen (340, 860).
    EXPECT_EQ(world[0], Vector3(340, 860, 0));
    // The corners go clockwise from the lower left: upper left, upper right, lower right.
    EXPECT_EQ(world[1], Vector3(340, 880, 0));
    EXPECT_EQ(world[2], Vector3(380, 880, 0));
    EXPECT_EQ(world[3], Vector3(380, 860, 0));
    EXPECT_EQ(child->WorldToLocalPoint({350, 870, 0}), Vector2(10, 10));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    RectTransform* child = MakeRect("Child", *parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 20});
    // The local origin is the parent's pivot, which lies (200, 100) from the lower-left corner the
    // child is anchored to.
    child->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(200, 100));
}

// An overlay as the UI authors it: a panel filling its parent, a badge in the panel's upper-right corner,
// a body inset by offsets, and an icon in the body's lower-right corner. Whichever way the overlay comes to
// its new parent, what is beneath it keeps its anchored positions and offsets.
TEST_F(RectTransformTest, ReParentingKeepsAnchoredPositionsAndOffsetsBeneath) {
    enum class Made { WithoutParent, ClonedWithoutParent, UnderAnotherParent };
    struct Case {
        const char* what;
        Made made;
        // False keeps the local values when the parent changes, true keeps the place on screen.
        // The target's pivot is at screen (590, 960), so an overlay left at the canvas centre
        // (540, 960) gets -50, and one left at the screen origin gets (-590, -960).
        bool worldPositionStays;
        Vector2 overlayAnchored;  // expected in the new parent
    };
    const std::vector<Case> cases = {
        {"built without a parent", Made::WithoutParent, false, {0, 0}},
        // A clone without a parent takes its source's world pose: the canvas centre.
        {"cloned without a parent", Made::ClonedWithoutParent, false, {540, 960}},
        {"moved keeping local values", Made::UnderAnotherParent, false, {0, 0}},
        {"moved keeping the world pose", Made::UnderAnotherParent, true, {-50, 0}},
        {"built without a parent, world pose kept", Made::WithoutParent, true, {-590, -960}},
    };
    auto build = [](Transform* under) {
        auto* go = GameObject::Create("Overlay", under);
        auto* overlay = go->AddComponent<RectTransform>();
        overlay->SetAnchorMin({0, 0});
        overlay->SetAnchorMax({1, 1});
        overlay->SetSizeDelta({0, 0});
        overlay->SetAnchoredPosition({0, 0});
        MakeRect("Badge", *overlay, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -20}, {40, 40});
        RectTransform* body = MakeRect("Body", *overlay, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        body->SetOffsetMin({10, 30});
        body->SetOffsetMax({-20, -40});
        MakeRect("Icon", *body, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {10, 10});
        return overlay;
    };
    for (const auto& c : cases) {
        // Each case starts from an empty world, so SetUp must make the canvas and the parent again
        // before anything is built under them.
        World::Reset();
        SetUp();
        // The new parent: 600 x 300, 50 to the right of the canvas centre.
        RectTransform* target = MakeRect("Target", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {600, 300});
        RectTransform* overlay = nullptr;
        switch (c.made) {
            case Made::WithoutParent:
                overlay = build(nullptr);
                break;
            case Made::ClonedWithoutParent:
                // The source overlay stays under parent; only its clone, made without a parent,
                // goes on to the target.
                overlay = RectTransform::Of(&Instantiate(build(parent)->GetGameObject())->GetTransform());
                break;
            case Made::UnderAnotherParent:
                overlay = build(parent);
                break;
        }
        ASSERT_NE(overlay, nullptr) << c.what;
        overlay->SetParent(target, c.worldPositionStays);

        EXPECT_EQ(overlay->AnchoredPosition(), c.overlayAnchored) << c.what;
        // The overlay is stretched with a zero size delta, so it takes the target's size in every
        // case, even where its position is kept.
        ExpectRect(overlay->GetRect(), {-300, -150, 600, 300}, c.what);
        auto* badge = RectTransform::Of(overlay->Find("Badge"));
        auto* body = RectTransform::Of(overlay->Find("Body"));
        auto* icon = RectTransform::Of(overlay->Find("Body/Icon"));
        ASSERT_TRUE(badge && body && icon) << c.what;
        EXPECT_EQ(badge->AnchoredPosition(), Vector2(-10, -20)) << c.what;
        // The target's upper-right corner (300, 150) plus (-10, -20).
        EXPECT_EQ(Vector2(badge->LocalPosition()), Vector2(290, 130)) << c.what << ": near the corner";
        EXPECT_EQ(body->OffsetMin(), Vector2(10, 30)) << c.what;
        EXPECT_EQ(body->OffsetMax(), Vector2(-20, -40)) << c.what;
        ExpectRect(body->GetRect(), {-285, -115, 570, 230}, c.what);
        EXPECT_EQ(icon->AnchoredPosition(), Vector2(-5, 5)) << c.what;
        // The body's lower-right corner is (285, -115) around its own pivot; adding (-5, 5) gives
        // (280, -110).
        EXPECT_EQ(Vector2(icon->LocalPosition()), Vector2(280, -110)) << c.what;
    }
}

TEST_F(RectTransformTest, ScreenCanvasCoversTheScreenInReferenceUnits) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 follows the width and 1 the height, against a reference of 1080 x 1920. Between them
    // the two ratios are blended by powers, not averaged: at 0.5, the root of 1 x 0.5625 is 0.75,
    // where the mean would be 0.78.
    const std::vector<Case> cases = {
        {1080, 1920, 0, 1},
        {2160, 3840, 0, 2},
        {1080, 1080, 0, 1},
        {1080, 1080, 1, 0.5625f},
        {1080, 1080, 0.5f, 0.75f},
    };
    for (const auto& c : cases) {
        canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        Inject().SetScreenSize(c.width, c.height);
        Frames(1);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
        Rect r = canvas->GetRectTransform()->GetRect();
        // The rect is in reference units, so a 1080 wide screen at scale 0.75 is 1440 units wide.
        // The margin is wider than Tolerance because floats near 3840 are already about 0.00024
        // apart.
        EXPECT_NEAR(r.width * c.scale, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(r.height * c.scale, static_cast<float>(c.height), 1e-2f);
        auto corners = canvas->GetRectTransform()->GetWorldCorners();
        EXPECT_EQ(corners[0], Vector3(0, 0, 0));
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
    }
}

}  // namespace

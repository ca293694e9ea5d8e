#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

constexpr float Tolerance = 1e-3f;

// Where a child sits in its group: distance of its left edge from the group's left edge and of its top
// edge from the group's top edge, and its size.
struct Placement {
    float left, top, width, height;
};

Placement PlacementIn(const RectTransform& group, const RectTransform& child) {
    Rect g = group.GetRect();
    Rect c = child.GetRect();
    Vector2 at = Vector2(child.LocalPosition());
    return {at.x + c.XMin() - g.XMin(), g.YMax() - (at.y + c.YMax()), c.width, c.height};
}

void ExpectPlacement(const Placement& a, const Placement& e, const std::string& what) {
    EXPECT_NEAR(a.left, e.left, Tolerance) << what;
    EXPECT_NEAR(a.top, e.top, Tolerance) << what;
    EXPECT_NEAR(a.width, e.width, Tolerance) << what;
    EXPECT_NEAR(a.height, e.height, Tolerance) << what;
}

class LayoutTest : public UITest {
protected:
    RectTransform* MakeGroupRect(Vector2 size) {
        return MakeRect("Group", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    // A child that keeps its size (the groups below do not control sizes unless a case says so).
    RectTransform* MakeChild(RectTransform& group, const char* name, Vector2 size) {
        return MakeRect(name, group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* what;
        TextAnchor alignment;
        std::vector<Placement> expected;
    };
    // A 400 x 200 group, padding left 10, right 20, top 30, bottom 40, spacing 5, children 50 x 20 and
    // 60 x 40 that keep their sizes: the row is 115 wide in a 370 wide inner area.
    const std::vector<Case> cases = {
        {"upper left", TextAnchor::UpperLeft, {{10, 30, 50, 20}, {65, 30, 60, 40}}},
        {"middle center", TextAnchor::MiddleCenter, {{137.5f, 85, 50, 20}, {192.5f, 75, 60, 40}}},
        {"lower right", TextAnchor::LowerRight, {{265, 140, 50, 20}, {320, 120, 60, 40}}},
    };
    for (const auto& c : cases) {
        World::Reset();
        SetUp();
        RectTransform* group = MakeGroupRect({400, 200});
        auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({10, 20, 30, 40});
        layout->SetSpacing(5);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        RectTransform* a = MakeChild(*group, "A", {50, 20});
        RectTransform* b = MakeChild(*group, "B", {60, 40});
        Frames(1);
        ExpectPlacement(PlacementIn(*group, *a), c.expected[0], std::string(c.what) + " A");
        ExpectPlacement(PlacementIn(*group, *b), c.expected[1], std::string(c.what) + " B");
        EXPECT_NEAR(layout->PreferredWidth(), 10 + 50 + 5 + 60 + 20, Tolerance);
        EXPECT_NEAR(layout->PreferredHeight(), 30 + 40 + 40, Tolerance);
    }
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        TextAnchor alignment;
        Placement a, b;
    };
    // A 200 x 400 group, padding left 10, right 20, top 30, bottom 40, spacing 5, children 50 x 20 and
    // 60 x 40 that keep their sizes: the column is 65 high in a 330 high inner area, 170 wide.
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, {10, 30, 50, 20}, {10, 55, 60, 40}},
        {TextAnchor::UpperCenter, {70, 30, 50, 20}, {65, 55, 60, 40}},
        {TextAnchor::UpperRight, {130, 30, 50, 20}, {120, 55, 60, 40}},
        {TextAnchor::MiddleLeft, {10, 162.5f, 50, 20}, {10, 187.5f, 60, 40}},
        {TextAnchor::MiddleCenter, {70, 162.5f, 50, 20}, {65, 187.5f, 60, 40}},
        {TextAnchor::MiddleRight, {130, 162.5f, 50, 20}, {120, 187.5f, 60, 40}},
        {TextAnchor::LowerLeft, {10, 295, 50, 20}, {10, 320, 60, 40}},
        {TextAnchor::LowerCenter, {70, 295, 50, 20}, {65, 320, 60, 40}},
        {TextAnchor::LowerRight, {130, 295, 50, 20}, {120, 320, 60, 40}},
    };
    RectTransform* group = MakeGroupRect({200, 400});
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(5);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    RectTransform* a = MakeChild(*group, "A", {50, 20});
    RectTransform* b = MakeChild(*group, "B", {60, 40});
    for (const auto& c : cases) {
        layout->SetChildAlignment(c.alignment);
        Frames(1);
        std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
        ExpectPlacement(PlacementIn(*group, *a), c.a, what + " A");
        ExpectPlacement(PlacementIn(*group, *b), c.b, what + " B");
    }
    EXPECT_NEAR(layout->PreferredWidth(), 10 + 60 + 20, Tolerance);
    EXPECT_NEAR(layout->PreferredHeight(), 30 + 20 + 5 + 40 + 40, Tolerance);
}

TEST_F(LayoutTest, VerticalGroupControllingSizesSharesTheSurplusAmongExpandingChildren) {
    RectTransform* group = MakeGroupRect({300, 400});
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 20, 20});
    layout->SetSpacing(10);
    RectTransform* a = MakeChild(*group, "A", {10, 10});
    RectTransform* b = MakeChild(*group, "B", {10, 10});
    RectTransform* hidden = MakeChild(*group, "Hidden", {10, 10});
    hidden->GetGameObject().SetActive(false);
    Frames(1);
    // 360 of height less one spacing, shared equally; every child fills the 280 inner width.
    ExpectPlacement(PlacementIn(*group, *a), {10, 20, 280, 175}, "A");
    ExpectPlacement(PlacementIn(*group, *b), {10, 205, 280, 175}, "B");
}

TEST_F(LayoutTest, RebuildsWaitForTheLayoutPassUnlessForced) {
    RectTransform* group = MakeGroupRect({300, 100});
    auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = MakeChild(*group, "A", {10, 10});
    EXPECT_TRUE(UISystem::Get().IsMarkedForRebuild(*group));
    EXPECT_NEAR(a->GetRect().width, 10, Tolerance);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_NEAR(a->GetRect().width, 300, Tolerance);

    layout->SetPadding({50, 50, 0, 0});
    EXPECT_NEAR(a->GetRect().width, 300, Tolerance) << "marked, not yet rebuilt";
    Frames(1);
    EXPECT_NEAR(a->GetRect().width, 200, Tolerance);
    EXPECT_FALSE(UISystem::Get().IsMarkedForRebuild(*group));
}

TEST_F(LayoutTest, ContentSizeFitterWrapsAMeasuredText) {
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(20);
    label->SetMargin({5, 6, 7, 8});
    label->SetText("<b>Hi</b> there\nyou");
    auto* fitter = rect->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // "Hi" bold: 2 x 12; " there": 6 x 10; two lines of 25.
    EXPECT_NEAR(rect->GetRect().width, 84 + 5 + 7, Tolerance);
    EXPECT_NEAR(rect->GetRect().height, 50 + 6 + 8, Tolerance);
    Rect bounds = label->TextBounds();
    EXPECT_NEAR(bounds.width, 84, Tolerance);
    EXPECT_NEAR(bounds.height, 50, Tolerance);
}

TEST_F(LayoutTest, GroupOfTextsGrowsWithItsFitter) {
    RectTransform* group = MakeRect("Row", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {10, 10});
    auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetPadding({2, 2, 3, 3});
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* fitter = group->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (const char* t : {"ab", "<sprite=1>100"}) {
        auto* child = MakeChild(*group, t, {1, 1});
        auto* label = child->GetGameObject().AddComponent<TextLabel>();
        label->SetFontSize(10);
        label->SetText(t);
    }
    Frames(1);
    // "ab" 10 wide; a sprite (10) and three digits (15); 12.5 high.
    EXPECT_NEAR(group->GetRect().width, 2 + 10 + 4 + 25 + 2, Tolerance);
    EXPECT_NEAR(group->GetRect().height, 3 + 12.5f + 3, Tolerance);
}

TEST_F(LayoutTest, WordWrappingBreaksAtSpacesInsideTheMargins) {
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(10);
    label->SetMargin({5, 0, 5, 0});
    label->SetText("aaa bbb cccccccccccc");
    // 50 wide inside the margins: "aaa bbb" is 35, "cccccccccccc" (60) overflows on its own line.
    EXPECT_EQ(label->LineCount(), 2);
    EXPECT_NEAR(label->TextBounds().width, 60, Tolerance);
    label->SetWordWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    label->SetText("");
    EXPECT_NEAR(label->TextBounds().width, 0, Tolerance);
    EXPECT_EQ(label->LineCount(), 0);
}

// A row inside a cell of a column: a group under a child that is not one. The row is laid out once on its
// own, then one of its children is destroyed and the column is rebuilt: the row places what it has now,
// never what it collected in the earlier rebuild (a freed child, which the sanitizer would catch).
TEST_F(LayoutTest, GroupUnderAPlainChildOfAGroupPlacesItsCurrentChildren) {
    RectTransform* column = MakeGroupRect({300, 400});
    column->GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* cell = MakeChild(*column, "Cell", {10, 10});
    RectTransform* row = MakeRect("Row", *cell, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = MakeChild(*row, "A", {10, 10});
    RectTransform* b = MakeChild(*row, "B", {10, 10});
    Frames(1);
    ExpectPlacement(PlacementIn(*row, *a), {0, 0, 150, 400}, "A beside B");

    Object::Destroy(&b->GetGameObject());
    Frames(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    ExpectPlacement(PlacementIn(*row, *a), {0, 0, 300, 400}, "A alone");
}

// A row of A and B (and a hidden C) sharing a 300 x 100 group: whatever changes what the group lays out is
// laid out in the next layout pass, without anyone asking for it.
TEST_F(LayoutTest, GroupIsLaidOutAgainWhenItsChildrenOrItsSizeChange) {
    struct Row {
        RectTransform* group;
        RectTransform* a;
        RectTransform* b;
        RectTransform* c;
    };
    struct Case {
        const char* what;
        std::function<void(Row&)> change;
        int frames;
        Placement a;
    };
    const std::vector<Case> cases = {
        {"a child added", [this](Row& r) { MakeChild(*r.group, "D", {10, 10}); }, 1, {0, 0, 100, 100}},
        {"a child moved away", [this](Row& r) { r.b->SetParent(&Root(), false); }, 1, {0, 0, 300, 100}},
        {"a hidden child activated", [](Row& r) { r.c->GetGameObject().SetActive(true); }, 1,
         {0, 0, 100, 100}},
        {"a child deactivated", [](Row& r) { r.b->GetGameObject().SetActive(false); }, 1,
         {0, 0, 300, 100}},
        // Freed at the end of the frame, so gone from the layout in the next one.
        {"a child destroyed", [](Row& r) { Object::Destroy(&r.b->GetGameObject()); }, 2, {0, 0, 300, 100}},
        {"children reordered", [](Row& r) { r.b->SetAsFirstSibling(); }, 1, {150, 0, 150, 100}},
        {"the group resized", [](Row& r) { r.group->SetSizeDelta({600, 100}); }, 1, {0, 0, 300, 100}},
        {"the canvas resized under a group anchored to it",
         [this](Row& r) {
             // A quarter of the canvas height from the middle either way, less 860: 100 high on 1920.
             r.group->SetAnchorMin({0.5f, 0.25f});
             r.group->SetAnchorMax({0.5f, 0.75f});
             r.group->SetSizeDelta({300, -860});
             Frames(1);
             Inject().SetScreenSize(1080, 3840);
         },
         1, {0, 0, 150, 1060}},
    };
    for (const auto& c : cases) {
        World::Reset();
        SetUp();
        Row row{MakeGroupRect({300, 100}), nullptr, nullptr, nullptr};
        row.group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        row.a = MakeChild(*row.group, "A", {10, 10});
        row.b = MakeChild(*row.group, "B", {10, 10});
        row.c = MakeChild(*row.group, "C", {10, 10});
        row.c->GetGameObject().SetActive(false);
        Frames(1);
        ExpectPlacement(PlacementIn(*row.group, *row.a), {0, 0, 150, 100}, std::string(c.what) + ", before");

        c.change(row);
        Frames(c.frames);
        ExpectPlacement(PlacementIn(*row.group, *row.a), c.a, c.what);
        EXPECT_FALSE(UISystem::Get().IsMarkedForRebuild(*row.group)) << c.what << ": laid out once, then settled";
    }
}

}  // namespace

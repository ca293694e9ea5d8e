/*
 * Loads a parent with children from a small JSON scene, lets the layout component on the parent
 * arrange them, and compares the result with positions worked out by hand. For the grid, flow and
 * handler components, GroupDocument writes the scene and a forced rebuild does the arranging at
 * once, with no frame run. The static row is different: its scene is written out in the test and
 * it is arranged by running frames. Placements come back in child order, so the expected lists
 * must follow that order too.
 */
#include <string>
#include <vector>

#include "UI/Widgets/WidgetFixture.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/GameScripts/UI/Common/ContentSizeFitterUpdater.h"
#include "game/GameScripts/UI/Common/StaticHorizontalLayoutGroup.h"
#include "game/GameScripts/UI/Common/VerticalLayoutGroupHandler.h"

namespace {

// A group of that size and component with n 10 x 10 children.
std::string GroupDocument(float width, float height, const std::string& component, int children) {
    // The comma goes in front of the second and later children, so zero children still give a
    // valid empty array. Names run C0, C1 and so on.
    std::string kids;
    for (int i = 0; i < children; ++i) {
        if (i) kids += ",";
        kids += R"({"name": "C)" + std::to_string(i) +
                R"(", "transform": {"type": "RectTransform", "sizeDelta": [10, 10]}})";
    }
    // The component text is pasted in unchanged and must be one complete JSON object.
    // std::to_string writes 320 as 320.000000, which JSON reads as the same number.
    return R"({"objects": [{"name": "Group", "transform": {"type": "RectTransform", "sizeDelta": [)" +
           std::to_string(width) + ", " + std::to_string(height) + R"(]}, "components": [)" + component +
           R"(], "children": [)" + kids + "]}]}";
}

}  // namespace

class LayoutGroupsTest : public WidgetFixture {
protected:
    // Builds the group, rebuilds its layout synchronously and reads back where the children ended
    // up, so a test case needs only sizes, a component and a child count.
    std::vector<Placement> Layout(float width, float height, const std::string& component, int children) {
        engine::GameObject& group = Load(GroupDocument(width, height, component, children));
        auto* rect = engine::RectTransform::Of(&group.GetTransform());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        std::vector<Placement> placed;
        for (engine::Transform* child : group.GetTransform().Children())
            placed.push_back(PlacementOf(*engine::RectTransform::Of(child)));
        return placed;
    }
};

TEST_F(LayoutGroupsTest, GroupsPlaceTheirChildren) {
    struct Case {
        const char* name;
        float width, height;
        std::string component;
        int children;
        // Left, top, width and height of the children, in child order.
        std::vector<Placement> expected;
    };
    // Flexible cells divide what spacing and padding leave: (320 - 2 * 10) / 3 = 100 wide, or (340
    // - 20 - 10) / 2 = 155 with padding, though positions still start at 0. Square cells take the
    // smaller side: in 500 x 210 that is min(160, 100) = 100, so a row of three spans 320 and
    // starts at (500 - 320) / 2 = 90, and the row of two at 145. The flow row caps at 50, spans
    // 170 and starts at 115; with a multiplier of 2, padding 10 counts as 20 and leaves 180 per
    // child.
    const std::vector<Case> cases = {
        {"flexible grid: 3 columns, 2 rows over the whole rectangle", 320, 210,
         R"({"type": "FlowLayoutGroup", "spacing": 10})", 5,
         {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}, {0, 110, 100, 100}, {110, 110, 100, 100}}},
        {"flexible padding shrinks the cells without moving them", 340, 230,
         R"({"type": "FlowLayoutGroup", "spacing": 10, "padding": {"left": 20, "top": 20}})", 4,
         {{0, 0, 155, 100}, {165, 0, 155, 100}, {0, 110, 155, 100}, {165, 110, 155, 100}}},
        {"square grid centred, last row of 2 centred in it", 500, 210,
         R"({"type": "FlowLayoutGroup", "childSizing": 1, "spacing": 10, "childAlignment": 4})", 5,
         {{90, 0, 100, 100}, {200, 0, 100, 100}, {310, 0, 100, 100}, {145, 110, 100, 100}, {255, 110, 100, 100}}},
        {"square grid stays inside the padding, upper left", 340, 350,
         R"({"type": "FlowLayoutGroup", "childSizing": 1, "spacing": 10,
             "padding": {"left": 20, "top": 30, "right": 0, "bottom": 0}})", 4,
         {{20, 30, 155, 155}, {185, 30, 155, 155}, {20, 195, 155, 155}, {185, 195, 155, 155}}},
        {"square grid lower right inside the padding", 400, 400,
         R"({"type": "FlowLayoutGroup", "childSizing": 1, "spacing": 0, "childAlignment": 8,
             "padding": {"left": 0, "top": 0, "right": 50, "bottom": 150}})", 1,
         {{100, 0, 250, 250}}},
        {"flow row: equal children no wider than the maximum, centred", 400, 60,
         R"({"type": "FlowHorizontalLayoutGroup", "spacing": 10, "maxChildWidth": 50})", 3,
         {{115, 0, 50, 60}, {175, 0, 50, 60}, {235, 0, 50, 60}}},
        {"flow row: padding counted paddingMultiplier times", 400, 60,
         R"({"type": "FlowHorizontalLayoutGroup", "spacing": 0, "maxChildWidth": 500, "paddingMultiplier": 2,
             "padding": {"left": 10, "right": 10, "top": 5, "bottom": 5}})", 2,
         {{20, 10, 180, 40}, {200, 10, 180, 40}}},
        {"flow column: equal heights over the full width, no padding", 80, 320,
         R"({"type": "FlowVerticalLayoutGroup", "spacing": 10, "padding": {"left": 30, "top": 30}})", 3,
         {{0, 0, 80, 100}, {0, 110, 80, 100}, {0, 220, 80, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Placement> placed = Layout(c.width, c.height, c.component, c.children);
        // Fatal on a mismatch, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(placed.size(), c.expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            EXPECT_NEAR(placed[i].left, c.expected[i].left, 1e-3f);
            EXPECT_NEAR(placed[i].top, c.expected[i].top, 1e-3f);
            EXPECT_NEAR(placed[i].width, c.expected[i].width, 1e-3f);
            EXPECT_NEAR(placed[i].height, c.expected[i].height, 1e-3f);
        }
    }
}

// The only child is switched off before the rebuild, so the group has nothing to arrange. The
// child must keep the 10 x 10 that GroupDocument gave it.
TEST_F(LayoutGroupsTest, AGroupWithoutActiveChildrenLeavesItsInactiveOnesAlone) {
    engine::GameObject& group = Load(GroupDocument(300, 300, R"({"type": "FlowLayoutGroup"})", 1));
    auto* child = engine::RectTransform::Of(group.GetTransform().GetChild(0));
    child->GetGameObject().SetActive(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(&group.GetTransform()));
    EXPECT_EQ(child->SizeDelta(), engine::Vector2(10, 10));
}

// B is inactive yet still takes up its 50 units, and C starts with a corner pivot to show that the
// row rewrites anchors and pivots to the middle.
TEST_F(LayoutGroupsTest, TheStaticRowCentresEveryChildRectangleEachFrame) {
    engine::GameObject& row = Load(R"({"objects": [{"name": "Row", "transform": {"type": "RectTransform",
        "sizeDelta": [600, 100]}, "components": [{"type": "StaticHorizontalLayoutGroup", "spacing": 10}],
        "children": [
            {"name": "A", "transform": {"type": "RectTransform", "sizeDelta": [100, 20]}},
            {"name": "B", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [50, 20]}},
            {"name": "C", "transform": {"type": "RectTransform", "sizeDelta": [30, 20], "pivot": [0, 1]}}]}]})");
    Frames(1);
    // The row starts at -200 / 2 = -100, so A is centred at -50. B begins at 10 and is centred at
    // 35, and C begins at 70 and is centred at 85.
    std::vector<float> expected = {-50, 35, 85};  // widths 100, 50, 30 and spacing 10 span 200
    for (int i = 0; i < 3; ++i) {
        auto* child = engine::RectTransform::Of(row.GetTransform().GetChild(i));
        EXPECT_EQ(child->AnchorMin(), engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(child->Pivot(), engine::Vector2(0.5f, 0.5f));
        EXPECT_NEAR(child->AnchoredPosition().x, expected[static_cast<std::size_t>(i)], 1e-4f) << i;
    }
    // Widening A to 200 makes the span 300, starting at -150. C then begins at -150 + 200 + 10 +
    // 50 + 10 = 120 and is centred at 135, which shows that a later frame picks up the change
    // without a rebuild call.
    engine::RectTransform::Of(row.GetTransform().GetChild(0))->SetSizeDelta({200, 20});
    Frames(1);
    EXPECT_NEAR(engine::RectTransform::Of(row.GetTransform().GetChild(2))->AnchoredPosition().x, 135, 1e-4f);
}

TEST_F(LayoutGroupsTest, TheHandlerSaysWhenItsChildrenArePlaced) {
    engine::GameObject& group = Load(GroupDocument(100, 300, R"({"type": "VerticalLayoutGroupHandler"})", 2));
    int ready = 0;
    // Subscribed after loading, so the count covers only the rebuild below: one signal for the
    // whole group, not one for each of its two children.
    group.GetComponent<VerticalLayoutGroupHandler>()->OnReady.Subscribe([&] { ++ready; });
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(&group.GetTransform()));
    EXPECT_EQ(ready, 1);
}

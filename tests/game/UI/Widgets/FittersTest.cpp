/*
 * Checks the components that size a rectangle to its text or its children, and the updater that
 * spreads layout rebuilds over several frames. Each fitter is loaded from a document with known
 * sizes, then updated by an explicit call or by running frames, and its resulting rectangle is
 * compared with sizes worked out by hand. The updater test counts rebuilds through the layout
 * group's OnReady event, so its frame steps must stay in their order.
 */
#include <string>
#include <vector>

#include "UI/Widgets/WidgetFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Services/RoutineRunner/RoutineRunner.h"
#include "game/GameScripts/UI/Common/ContentSizeFitterUpdater.h"
#include "game/GameScripts/UI/Common/FitToChildrenSize.h"
#include "game/GameScripts/UI/Common/FitToTextSize.h"
#include "game/GameScripts/UI/Common/VerticalLayoutGroupHandler.h"

namespace {

// Measures the resulting rectangle and not sizeDelta, which would differ from it under stretched
// anchors.
engine::Vector2 SizeOf(const engine::Component& c) { return engine::RectTransform::Of(&c.GetTransform())->GetRect().Size(); }

}  // namespace

class FittersTest : public WidgetFixture {};

TEST_F(FittersTest, FitToTextSizeWrapsTheTextAndItsMarginsAlongItsAxes) {
    // "abcd" at font size 20 is 40 x 25 in the tests' font; margins left 5, top 2, right 3, bottom 4.
    struct Case {
        int orientation;
        std::string text;
        engine::Vector2 size;
    };
    // Width is 40 + 5 + 3 = 48 and height 25 + 2 + 4 = 31. Orientation 0 fits both axes, 1 the
    // width and 2 the height; an axis that is not fitted keeps its 200 or 100 from the document.
    const std::vector<Case> cases = {
        {0, "abcd", {48, 31}},
        {1, "abcd", {48, 100}},
        {2, "abcd", {200, 31}},
        {0, "", {200, 100}},  // an empty text leaves the rectangle alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " '" + c.text + "'");
        auto& fitter = LoadComponent<FitToTextSize>(R"({"objects": [{"name": "Label",
            "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
            "components": [{"type": "TextLabel", "text": ")" + c.text + R"(", "fontSize": 20,
                            "margin": [5, 2, 3, 4]},
                           {"type": "FitToTextSize", "orientation": )" + std::to_string(c.orientation) + "}]}]}");
        fitter.UpdateSize();
        EXPECT_EQ(SizeOf(fitter), c.size);
    }
}

// There are no margins here and a letter is 10 wide, so "ab" gives 20 and "abcdef" gives 60.
TEST_F(FittersTest, FitToTextSizeFollowsItsTextOnlyWhenItChanges) {
    auto& fitter = LoadComponent<FitToTextSize>(R"({"objects": [{"name": "Label",
        "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
        "components": [{"type": "TextLabel", "text": "ab", "fontSize": 20},
                       {"type": "FitToTextSize", "orientation": 1, "autoUpdate": true}]}]})");
    Frames(1);
    EXPECT_EQ(SizeOf(fitter).x, 20);
    auto* rect = engine::RectTransform::Of(&fitter.GetTransform());
    // A size set from outside serves as a probe: if the fitter measured unchanged text again, the
    // next frame would bring the width back to 20.
    rect->SetSizeDelta({300, 100});
    Frames(1);
    EXPECT_EQ(SizeOf(fitter).x, 300) << "the same text is not measured again";
    fitter.GetComponent<engine::TextLabel>()->SetText("abcdef");
    Frames(1);
    EXPECT_EQ(SizeOf(fitter).x, 60);
}

TEST_F(FittersTest, FitToChildrenSizeWrapsTheChildrenItMeasures) {
    // A 100 x 50 child at the centre and a 50 x 50 one at (100, 50): x from -50 to 125, y from -25 to 75.
    // The inactive child reaches x 300 and the background covers everything.
    const std::string children = R"([
        {"name": "A", "transform": {"type": "RectTransform", "sizeDelta": [100, 50]}},
        {"name": "B", "transform": {"type": "RectTransform", "sizeDelta": [50, 50], "anchoredPosition": [100, 50]},
         "components": [{"type": "ContentSizeFitter"}]},
        {"name": "Off", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [20, 20],
         "anchoredPosition": [290, 0]}},
        {"name": "Bg", "transform": {"type": "RectTransform", "sizeDelta": [5000, 5000]}}])";
    struct Case {
        int fitType, orientation;
        engine::Vector2 size;
    };
    // Type 0 spans x from -50 to 300, the inactive child's right edge, which makes 350. Type 1
    // leaves that child out and spans -50 to 125, which makes 175. Type 2 takes B alone, the child
    // with a ContentSizeFitter. An axis that is not fitted stays at the box's own 10, and a
    // counted background would show up as 5000.
    const std::vector<Case> cases = {
        {0, 0, {350, 100}},  // direct children, the inactive one too
        {0, 1, {350, 10}},
        {0, 2, {10, 100}},
        {1, 0, {175, 100}},  // active rectangles beneath, its own 10 x 10 inside them
        {2, 0, {50, 50}},    // only the size fitter's rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fitType) + "/" + std::to_string(c.orientation));
        auto& fitter = LoadComponent<FitToChildrenSize>(R"({"objects": [{"name": "Box",
            "transform": {"type": "RectTransform", "sizeDelta": [10, 10]},
            "components": [{"type": "FitToChildrenSize", "fitType": )" + std::to_string(c.fitType) +
                                                        R"(, "orientation": )" + std::to_string(c.orientation) +
                                                        R"(}], "children": )" + children + "}]}");
        fitter.UpdateSize();
        EXPECT_NEAR(SizeOf(fitter).x, c.size.x, 1e-3f);
        EXPECT_NEAR(SizeOf(fitter).y, c.size.y, 1e-3f);
    }
}

// The background is the sole child and is not measured, so the set of rectangles is empty. The
// automatic update must then leave 30 x 40 alone instead of shrinking the box to nothing.
TEST_F(FittersTest, FitToChildrenSizeWithNothingToMeasureKeepsItsSize) {
    auto& fitter = LoadComponent<FitToChildrenSize>(R"({"objects": [{"name": "Box",
        "transform": {"type": "RectTransform", "sizeDelta": [30, 40]},
        "components": [{"type": "FitToChildrenSize", "autoUpdate": true}],
        "children": [{"name": "Bg", "transform": {"type": "RectTransform"}}]}]})");
    Frames(2);
    EXPECT_EQ(SizeOf(fitter), engine::Vector2(30, 40));
}

class ContentSizeFitterUpdaterTest : public WidgetFixture {
protected:
    // The runner lives on an object of its own under the locator, apart from the panel under test.
    // That lets a spread go on while the panel is inactive. The component is added before the
    // service is registered, so that there is something to register.
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::GameObject::Create("RoutineRunner", &locator->GetTransform())->AddComponent<RoutineRunner>();
        locator->RegisterServiceBehaviour<IRoutineRunner>();
    }
};

TEST_F(ContentSizeFitterUpdaterTest, ASpreadUpdateRebuildsOnEachOfTheEightFramesAfterTheNext) {
    engine::GameObject& panel = Load(R"({"objects": [{"name": "Panel", "transform": {"type": "RectTransform"},
        "components": [{"type": "ContentSizeFitterUpdater", "forceUpdate": true}],
        "children": [{"name": "List", "transform": {"type": "RectTransform"},
            "components": [{"type": "VerticalLayoutGroupHandler"}, {"type": "ContentSizeFitter"}]}]}]})");
    auto* updater = panel.GetComponent<ContentSizeFitterUpdater>();
    int rebuilds = 0;
    panel.GetComponentInChildren<VerticalLayoutGroupHandler>()->OnReady.Subscribe([&] { ++rebuilds; });
    // Lets the rebuilds caused by loading the panel pass, then clears the count, so that what
    // follows comes from the two calls.
    Frames(1);
    rebuilds = 0;

    updater->ForceUpdateNextFrame();
    updater->ForceUpdateNextFrame();
    EXPECT_EQ(rebuilds, 0) << "the first rebuild waits for the next frame";
    Frames(1);
    EXPECT_EQ(rebuilds, 2) << "each call runs its own spread";
    // The spreads get one frame before this, one while the panel is inactive and six after it: 1 +
    // 1 + 6 = 8. A spread that paused with its object would still have a frame left and would fail
    // the last check.
    panel.SetActive(false);
    Frames(1);
    panel.SetActive(true);
    // Read after the panel is active again but before a frame runs. The group's own rebuild comes
    // with a later frame, which is why it appears as the extra 1 in the sum below.
    int beforeReactivation = rebuilds;
    Frames(6);
    // Two spreads on six frames, and the group's own rebuild as it is enabled again.
    EXPECT_EQ(rebuilds - beforeReactivation, 2 * 6 + 1) << "the spreads went on while the object was inactive";
    rebuilds = 0;
    // All eight frames are used up by now, so further frames must bring no rebuild.
    Frames(3);
    EXPECT_EQ(rebuilds, 0) << "8 frames each";
}

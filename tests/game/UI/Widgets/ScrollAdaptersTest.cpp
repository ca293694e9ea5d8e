// Scroll views that size themselves, or their background, to their content.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "UI/UIFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameScripts/UI/Common/ScrollRectAdaptHeight.h"
#include "game/GameScripts/UI/Common/ScrollRectAdaptiveBackground.h"

class ScrollAdaptersTest : public UIFixture {
protected:
    // A 400 x 400 area holding a scroll view that stretches with it, its viewport and content of that height;
    // the view carries the adapter, and a background rect stands beside it.
    engine::ScrollRect& ScrollView(const std::string& adapter, float contentHeight) {
        // Anchors at the parent's corners with no extra size make a rect exactly as large as its
        // parent, so the view and the viewport both start 400 tall.
        const std::string stretch = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";
        // Doubled braces are literal ones for fmt. Argument 0 is used twice, for the scroll view
        // and for its viewport.
        Load(fmt::format(R"({{"objects": [{{"name": "Area",
            "transform": {{"type": "RectTransform", "sizeDelta": [400, 400]}},
            "children": [
              {{"name": "Background", "transform": {{"type": "RectTransform", "id": 9, "sizeDelta": [400, 0]}}}},
              {{"name": "Scroll", "transform": {{"type": "RectTransform", {0}}},
               "components": [{{"type": "ScrollRect", "id": 3, "content": 5, "viewport": 4, "horizontal": false}},
                              {1}],
               "children": [{{"name": "Viewport", "transform": {{"type": "RectTransform", "id": 4, {0}}},
                             "children": [{{"name": "Content", "transform": {{"type": "RectTransform", "id": 5,
                                 "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                 "sizeDelta": [0, {2}]}}}}]}}]}}]}}]}})",
                         stretch, adapter, contentHeight));
        // Searches the whole scene, so only one scroll view may exist at a time; the tests destroy
        // theirs before making the next.
        return *engine::GameObject::FindObjectOfType<engine::ScrollRect>();
    }
    // Takes the resolved height, as the size delta of a stretched rect is only its difference from
    // the parent.
    static float Height(const engine::Transform& t) {
        return dynamic_cast<const engine::RectTransform&>(t).GetRect().height;
    }
};

// The expected height is the smaller of the content's and the parent's 400, with both sides of
// that limit and empty content covered.
TEST_F(ScrollAdaptersTest, AViewIsAsTallAsItsContentUpToItsParent) {
    struct Case {
        float content, height;
    };
    for (const Case& c : std::vector<Case>{{150, 150}, {399, 399}, {400, 400}, {900, 400}, {0, 0}}) {
        SCOPED_TRACE(c.content);
        engine::ScrollRect& view = ScrollView(R"({"type": "ScrollRectAdaptHeight"})", c.content);
        Frames(2);
        EXPECT_FLOAT_EQ(Height(view.GetTransform()), c.height);
        // Destroys the whole Area and runs a frame, so that the next search cannot return this
        // view.
        engine::Object::Destroy(&view.GetTransform().Parent()->GetGameObject());
        Frames(1);
    }
}

// Up to the view's height the size is content - 400 + 30, so 300 gives -70 and 400 gives 30. From
// 401 on it is fixed at 2 * 30 = 60, however long the content.
TEST_F(ScrollAdaptersTest, TheBackgroundFollowsTheContentAndTakesTwiceItsOffsetOnceTheContentOverflows) {
    struct Case {
        float content, background;
    };
    // The view is 400 tall; the offset 30.
    for (const Case& c : std::vector<Case>{{400, 30}, {300, -70}, {401, 60}, {1000, 60}}) {
        SCOPED_TRACE(c.content);
        engine::ScrollRect& view =
            ScrollView(R"({"type": "ScrollRectAdaptiveBackground", "background": 9, "heightOffset": 30})", c.content);
        Frames(2);
        // Background is the first child of Area, ahead of the scroll view.
        auto& background = dynamic_cast<engine::RectTransform&>(*view.GetTransform().Parent()->GetChild(0));
        EXPECT_FLOAT_EQ(background.SizeDelta().y, c.background);
        EXPECT_EQ(view.Viewport()->SizeDelta(), background.SizeDelta()) << "the viewport takes the background's size";
        engine::Object::Destroy(&view.GetTransform().Parent()->GetGameObject());
        Frames(1);
    }
}

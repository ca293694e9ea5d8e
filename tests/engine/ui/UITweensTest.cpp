/*
 * Runs one-second tweens on UI values and checks that they arrive, and that a tween whose target
 * is destroyed goes away quietly. Frames(30) is half a second, and the 31 that follow pass the end
 * by one frame, so rounding in the summed time can't leave a tween unfinished. Where a halfway
 * value is read the easing is linear, which makes it the mean of start and end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UIFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {

class UITweensTest : public UITest {};

TEST_F(UITweensTest, UIValuesReachTheirEndsLinearly) {
    // Both functions take all three targets so that one loop can run every row; each lambda uses
    // the one it needs. The tween is returned so that the loop can set its easing.
    struct Case {
        const char* what;
        std::function<Tween(Image&, CanvasGroup&, RectTransform&)> start;
        std::function<float(Image&, CanvasGroup&, RectTransform&)> read;
        float half, end;
    };
    // Colours and alphas start at 1. MakeImage puts the anchors at 0.5, so halfway they are at
    // 0.25 on the way to 0 and at 0.75 on the way to 1.
    const std::vector<Case> cases = {
        {"image colour", [](Image& i, CanvasGroup&, RectTransform&) { return UITweens::DoColor(i, Color::Black, 1); },
         [](Image& i, CanvasGroup&, RectTransform&) { return i.GetColor().r; }, 0.5f, 0.0f},
        {"image alpha", [](Image& i, CanvasGroup&, RectTransform&) { return UITweens::DoFade(i, 0, 1); },
         [](Image& i, CanvasGroup&, RectTransform&) { return i.GetColor().a; }, 0.5f, 0.0f},
        {"group alpha", [](Image&, CanvasGroup& g, RectTransform&) { return UITweens::DoFade(g, 0, 1); },
         [](Image&, CanvasGroup& g, RectTransform&) { return g.Alpha(); }, 0.5f, 0.0f},
        {"anchored x", [](Image&, CanvasGroup&, RectTransform& r) { return UITweens::DoAnchorPosX(r, 100, 1); },
         [](Image&, CanvasGroup&, RectTransform& r) { return r.AnchoredPosition().x; }, 50.0f, 100.0f},
        {"anchored y", [](Image&, CanvasGroup&, RectTransform& r) { return UITweens::DoAnchorPosY(r, -40, 1); },
         [](Image&, CanvasGroup&, RectTransform& r) { return r.AnchoredPosition().y; }, -20.0f, -40.0f},
        {"anchor min", [](Image&, CanvasGroup&, RectTransform& r) { return UITweens::DoAnchorMin(r, {0, 0}, 1); },
         [](Image&, CanvasGroup&, RectTransform& r) { return r.AnchorMin().x; }, 0.25f, 0.0f},
        {"anchor max", [](Image&, CanvasGroup&, RectTransform& r) { return UITweens::DoAnchorMax(r, {1, 1}, 1); },
         [](Image&, CanvasGroup&, RectTransform& r) { return r.AnchorMax().y; }, 0.75f, 1.0f},
    };
    for (const auto& c : cases) {
        // A new image for each row, so no row starts from values that an earlier one changed.
        Image* image = MakeImage(c.what, Root(), {0, 0}, {100, 100});
        auto* group = image->GetGameObject().AddComponent<CanvasGroup>();
        RectTransform& rect = *image->GetRectTransform();
        c.start(*image, *group, rect).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(c.read(*image, *group, rect), c.half, 1e-3f) << c.what;
        Frames(31);
        EXPECT_NEAR(c.read(*image, *group, rect), c.end, 1e-4f) << c.what;
    }
}

// A label's colour tweens like any graphic's, and the text drawn in the label's colour follows it; text
// coloured by a tag keeps its own colour.
TEST_F(UITweensTest, TextLabelColourAndAlphaReachTheText) {
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    // The tag splits the text into two runs, "ab" and "c". The label starts white, so red and
    // green fall from 1 to 0 while blue stays at 1.
    label->SetText("ab<color=#FF0000>c</color>");
    UITweens::DoColor(*label, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(label->GetColor().r, 0.5f, 1e-3f);
    ASSERT_EQ(label->Runs().size(), 2u);
    EXPECT_NEAR(label->Runs()[0].color.g, 0.5f, 1e-3f);
    EXPECT_EQ(label->Runs()[1].color.r, 1.0f);
    EXPECT_EQ(label->Runs()[1].color.g, 0.0f);
    Frames(31);
    EXPECT_EQ(label->GetColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(label->Runs()[0].color, Color(0, 0, 1, 1));

    UITweens::DoFade(*label, 0.0f, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(label->GetColor().a, 0.5f, 1e-3f);
    EXPECT_NEAR(label->Runs()[0].color.a, 0.5f, 1e-3f);
    EXPECT_EQ(label->GetColor().b, 1.0f) << "a fade keeps the colour";
    Frames(31);
    EXPECT_EQ(label->Runs()[0].color.a, 0.0f);
}

TEST_F(UITweensTest, DestroyedGraphicEndsItsTweenSilently) {
    Image* image = MakeImage("Fading", Root(), {0, 0}, {100, 100});
    UITweens::DoFade(*image, 0, 1);
    Frames(10);
    // The image goes 10 frames into a tween of 60. The frames after that run past the tween's
    // planned end, so an error from a step or from its completion would be in the log.
    Object::Destroy(&image->GetGameObject());
    Frames(60);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

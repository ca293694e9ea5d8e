/*
 * Checks a progress bar in its two forms, one that moves the anchors of a sliced image and one
 * that sets the fill amount of a filled image. MakeBar builds a bar with a Fill image inside an
 * Area, and the tests set values at once or animated, then read the anchors, scale, colour and
 * amount from those objects. The type takes effect when the bar initialises, so a test that needs
 * another type has to make a new bar.
 */
#include <string>
#include <vector>

#include "UI/Widgets/WidgetFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

class ProgressBarTest : public WidgetFixture {
protected:
    // Type 0 is sliced and 1 filled; direction 0 runs left to right and 1 right to left. The fill
    // starts with anchors from 0.2 to 0.7, which match no expected result, so a bar that left them
    // alone would fail.
    ProgressBar& MakeBar(int type, int direction, bool fixSmall) {
        return LoadComponent<ProgressBar>(R"({"objects": [{"name": "Bar", "transform": {"type": "RectTransform"},
            "components": [{"type": "ProgressBar", "fill": 3, "barType": )" + std::to_string(type) +
                                          R"(, "direction": )" + std::to_string(direction) + R"(, "fixSmallValueScale": )" +
                                          (fixSmall ? "true" : "false") + R"(}],
            "children": [{"name": "Area", "transform": {"type": "RectTransform", "sizeDelta": [400, 40]},
                "children": [{"name": "Fill", "transform": {"type": "RectTransform", "anchorMin": [0.2, 0],
                              "anchorMax": [0.7, 1]},
                              "components": [{"type": "Image", "id": 3, "color": [0, 1, 0, 1]}]}]}]}]})");
    }
    // Relies on the bar's hierarchy holding a single Image, the one on Fill.
    static engine::Image& Fill(const ProgressBar& bar) { return *bar.GetComponentInChildren<engine::Image>(); }
    static engine::RectTransform& FillRect(const ProgressBar& bar) {
        return *engine::RectTransform::Of(&Fill(bar).GetTransform());
    }
};

TEST_F(ProgressBarTest, BarsFillByTheirTypeAndDirection) {
    struct Case {
        const char* name;
        int type, direction;
        bool fixSmall;
        float value;
        engine::Vector2 anchorMin, anchorMax;
        float yScale, fillAmount;
    };
    // Left to right, the anchors span 0 to the value; right to left, they span 1 minus the value
    // to 1, so 0.25 starts at 0.75. With the fix on, a value below 0.07 also squashes the height:
    // 0.5 + 0.5 * 0.03 / 0.07 is about 0.714. A filled bar keeps the full area and height even
    // with the fix on, and puts the value in the fill amount.
    const std::vector<Case> cases = {
        {"sliced left to right", 0, 0, false, 0.6f, {0, 0}, {0.6f, 1}, 1, 1},
        {"sliced right to left", 0, 1, false, 0.25f, {0.75f, 0}, {1, 1}, 1, 1},
        {"sliced, small value squashed", 0, 0, true, 0.03f, {0, 0}, {0.03f, 1}, 0.5f + 0.5f * 0.03f / 0.07f, 1},
        {"sliced, small value without the fix", 0, 0, false, 0.03f, {0, 0}, {0.03f, 1}, 1, 1},
        {"filled, stretched over the area", 1, 1, true, 0.03f, {0, 0}, {1, 1}, 1, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar& bar = MakeBar(c.type, c.direction, c.fixSmall);
        bar.UpdateFillNow(c.value);
        EXPECT_EQ(bar.NormalizedValue(), c.value);
        EXPECT_NEAR(FillRect(bar).AnchorMin().x, c.anchorMin.x, 1e-6f);
        EXPECT_NEAR(FillRect(bar).AnchorMax().x, c.anchorMax.x, 1e-6f);
        EXPECT_NEAR(FillRect(bar).LocalScale().y, c.yScale, 1e-5f);
        EXPECT_NEAR(Fill(bar).FillAmount(), c.fillAmount, 1e-6f);
        // The direction reaches the image as its fill origin only for the filled type.
        if (c.type == 1) {
            EXPECT_EQ(Fill(bar).GetType(), engine::Image::Type::Filled);
            EXPECT_EQ(Fill(bar).FillOrigin(), c.direction);
        }
    }
}

TEST_F(ProgressBarTest, ASquashedFillStandsUpAgainAndLaterTypeChangesAreIgnored) {
    ProgressBar& bar = MakeBar(0, 0, true);
    bar.UpdateFillNow(0.03f);
    EXPECT_NEAR(FillRect(bar).LocalScale().y, 0.714f, 1e-3f);
    bar.UpdateFillNow(0.5f);
    // 0.5 lies above the small range, so the scale must return to exactly 1 and not keep the
    // earlier squash.
    EXPECT_EQ(FillRect(bar).LocalScale().y, 1.0f);
    bar.SetType(ProgressBar::Type::Filled);
    EXPECT_EQ(bar.CurrentType(), ProgressBar::Type::Filled);
    EXPECT_EQ(Fill(bar).GetType(), engine::Image::Type::Sliced) << "the type applies when the bar initialises";
}

TEST_F(ProgressBarTest, AnAnimatedFillRunsOnRealTimeWithThePop) {
    ProgressBar& bar = MakeBar(0, 0, false);
    bar.UpdateFillNow(0.2f);
    // Game time stands still from here on, so any progress below must come from real time.
    engine::Time::SetTimeScale(0);
    bar.UpdateFillAnimated(0.8f);
    // The pop scales the Area around the fill, while the flash changes the colour of the fill
    // itself.
    auto& area = *bar.GetTransform().GetChild(0);
    Seconds(0.1f);
    EXPECT_NEAR(area.LocalScale().x, 1.01f, 1e-4f);
    EXPECT_EQ(Fill(bar).GetColor(), engine::Color(1, 0, 1, 1)) << "the fill flashes the highlight colour";
    float early = bar.NormalizedValue();
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(early, 0.8f);
    // 0.3 s in, the pop and the flash are over, though the value is still on its way.
    Seconds(0.2f);
    EXPECT_EQ(area.LocalScale().x, 1.0f);
    EXPECT_EQ(Fill(bar).GetColor(), engine::Color(0, 1, 0, 1));
    // 1 s in all, by which time the value and the anchor have reached the target.
    Seconds(0.7f);
    EXPECT_NEAR(bar.NormalizedValue(), 0.8f, 1e-6f);
    EXPECT_NEAR(FillRect(bar).AnchorMax().x, 0.8f, 1e-6f);

    // The new run towards 0.1 is cut off before a frame passes. Waiting 1.1 s, longer than a full
    // run, shows that nothing moves the value from 0.8 any more.
    bar.UpdateFillAnimated(0.1f);
    bar.HideProgressBarNow();
    bar.ShowProgressBarNow();
    Seconds(1.1f);
    EXPECT_NEAR(bar.NormalizedValue(), 0.8f, 1e-6f) << "showing or hiding at once kills the running fill";
}

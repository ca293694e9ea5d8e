/*
 * Checks the timing of a fader that changes a canvas group's alpha and its object's scale
 * together. Shows and hides run over a given duration, and a new call cuts the one before it
 * short. A finished hide also deactivates the object.
 */
#include "UIFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class CanvasGroupFaderTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The initial scale is 2 so that a return to it can be told from a plain scale of 1.
        fader = &LoadComponent<CanvasGroupFader>(R"({"objects": [{"name": "Info",
            "transform": {"type": "RectTransform", "localScale": [2, 2, 2]},
            "components": [{"type": "CanvasGroup", "id": 2, "alpha": 0},
                           {"type": "CanvasGroupFader", "canvasGroup": 2}]}]})");
        group = fader->GetComponent<engine::CanvasGroup>();
    }
    float Scale() const { return fader->GetTransform().LocalScale().x; }

    CanvasGroupFader* fader = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(CanvasGroupFaderTest, AShowPopsPastTheInitialScaleAndSettlesAfterTwiceItsDurationOnUnscaledTime) {
    engine::Time::SetTimeScale(0);
    fader->Show(0.2f);
    EXPECT_TRUE(fader->IsShown());
    Seconds(0.16f);
    EXPECT_EQ(group->Alpha(), 1.0f) << "the fade takes 0.8 of the duration";
    Seconds(0.04f);
    // At the full 0.2 s the scale peaks at 1.2 times the initial one, 2 x 1.2 = 2.4, then sinks
    // back to 2 by 0.4 s.
    EXPECT_NEAR(Scale(), 2.4f, 1e-4f);
    Seconds(0.1f);
    EXPECT_GT(Scale(), 2.0f);
    Seconds(0.1f);
    EXPECT_EQ(Scale(), 2.0f);
}

TEST_F(CanvasGroupFaderTest, AShowCutsAHideShortAndShowingNowUsesScaleOne) {
    fader->ShowNow();
    fader->Hide(0.5f);
    Seconds(0.1f);
    EXPECT_LT(Scale(), 1.0f);
    fader->ShowNow();
    // The wait is longer than the 0.5 s of the cut hide, so its end would have shown.
    Seconds(0.6f);
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf()) << "the cut hide never deactivates the view";
    EXPECT_EQ(Scale(), 1.0f) << "scale 1, not the initial 2";
    EXPECT_EQ(group->Alpha(), 1.0f);

    fader->Hide();
    Seconds(0.25f);
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(fader->IsShown());
}

/*
 * Drives one mission bar built from a JSON document and checks how long its completion animation
 * lasts and how a hide request behaves while it plays. SetUp loads the object, activates it and
 * sets the time scale to 0, so whatever still advances in the tests runs on unscaled time. The
 * tests then alternate calls on the view with stretches of frames and read its state in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/time/Time.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"

// A bar with its canvas group alone: the completion's timing and the hide that waits for it, on unscaled time.
class MissionsViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Missions",
            "transform": {"type": "RectTransform"},
            "components": [{"type": "CanvasGroup", "id": 1},
                           {"type": "MissionsView", "id": 2, "canvasGroup": 1, "defaultDuration": 0.2}]}]})");
        auto objects =
            engine::DocumentLoader::LoadObjects(document, "MissionsView.json", &engine::World::Get().ActiveScene());
        ASSERT_EQ(objects.size(), 1u);
        engine::World::Get().ActivateNew(*objects[0]);
        view = objects[0]->GetComponent<MissionsView>();
        ASSERT_NE(view, nullptr);
        engine::Time::SetTimeScale(0);
    }
    // Rounds to the nearest whole frame at 60 per second: 0.3 gives 18.5, cut to 18 frames.
    // Without the added half, a product just under a whole number would lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    MissionsView* view = nullptr;
};

TEST_F(MissionsViewTest, ASecondCompletionRestartsTheHalfSecondOfAnimation) {
    view->PlayCompleteAnimation();
    Seconds(0.3f);
    view->PlayCompleteAnimation();
    Seconds(0.4f);
    EXPECT_TRUE(view->IsAnimating()) << "0.7 s after the first, 0.4 s after the second";
    // Now 0.6 s after the second call, past the half second it restarted.
    Seconds(0.2f);
    EXPECT_FALSE(view->IsAnimating());
}

TEST_F(MissionsViewTest, AHideDuringTheCompletionWaitsForItsEnd) {
    view->ShowNow();
    view->PlayCompleteAnimation();
    view->HideView();
    Seconds(0.3f);
    EXPECT_TRUE(view->IsShown()) << "still celebrating";
    Seconds(0.3f);
    EXPECT_FALSE(view->IsShown());
    view->ShowNow();
    view->HideView();
    EXPECT_FALSE(view->IsShown()) << "not animating: at once";
}

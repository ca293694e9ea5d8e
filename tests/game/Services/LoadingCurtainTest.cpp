/*
 * Checks how the loading curtain fades and how its spinner follows it, first through the manager
 * and then on the curtain itself. Each test loads a small hierarchy from JSON, moves time on and
 * reads the canvas group's alpha and the spinner's z angle. The timed calls fade over several
 * frames, while ShowNow and HideNow set the alpha within the call.
 */
#include "UI/UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtain.h"
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtainManager.h"

class LoadingCurtainTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Numeric ids tie the components together and may point ahead: the manager names curtain
        // 3, which is declared after it, and the curtain names group 2 and loader 5. The alpha
        // starts at 0, so the curtain begins hidden.
        engine::GameObject& root = Load(R"({"objects": [{"name": "Boot", "children": [
            {"name": "Services", "children": [
              {"name": "LoadingCurtainManager", "components": [{"type": "LoadingCurtainManager", "loadingCurtain": 3}]}]},
            {"name": "LoadingCurtain", "transform": {"type": "RectTransform"}, "components": [
              {"type": "Canvas"}, {"type": "CanvasGroup", "id": 2, "alpha": 0},
              {"type": "LoadingCurtain", "id": 3, "canvasGroup": 2, "loader": 5}],
              "children": [{"name": "Loader", "transform": {"type": "RectTransform", "id": 4},
                            "components": [{"type": "Loader", "id": 5, "rectTransform": 4}]}]}]}]})");
        manager = root.GetComponentInChildren<LoadingCurtainManager>();
        curtain = root.GetComponentInChildren<LoadingCurtain>();
        group = curtain->GetComponent<engine::CanvasGroup>();
        spinner = &curtain->GetTransform().GetChild(0)->GetGameObject().GetTransform();
    }
    // Whether the spinner turns over the next frame.
    bool Spinning() {
        // Asking costs one frame, so a running fade moves on by a frame too.
        float before = spinner->LocalEulerAngles().z;
        Frames(1);
        return spinner->LocalEulerAngles().z != before;
    }

    LoadingCurtainManager* manager = nullptr;
    LoadingCurtain* curtain = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Transform* spinner = nullptr;
};

TEST_F(LoadingCurtainTest, TheManagerShowsAtOnceAndHidesFaded) {
    manager->Show();
    EXPECT_EQ(group->Alpha(), 1.0f);
    Seconds(0.2f);
    EXPECT_NE(spinner->LocalEulerAngles().z, 0.0f) << "the spinner turns";
    manager->Hide();
    // The hide is still visible after 0.1 s and over by 0.25 s, the sum of the two waits.
    Seconds(0.1f);
    EXPECT_GT(group->Alpha(), 0.0f);
    Seconds(0.15f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(curtain->GetGameObject().ActiveSelf()) << "only the alpha changes";
    EXPECT_FALSE(Spinning()) << "the spinner stopped with the hide";
}

TEST_F(LoadingCurtainTest, AHideRightAfterAShowFadesOutFromWhereTheFadeInIs) {
    curtain->Show();
    Seconds(0.1f);
    float reached = group->Alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    curtain->Hide();
    Frames(1);
    EXPECT_LT(group->Alpha(), reached) << "the fade-in is ended where it was, not completed";
    Seconds(0.2f);
    EXPECT_EQ(group->Alpha(), 0.0f);

    curtain->ShowNow();
    EXPECT_TRUE(Spinning());
    // A second ShowNow needs no second HideNow: shows are not counted.
    curtain->ShowNow();
    curtain->HideNow();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(Spinning()) << "hiding at once leaves the spinner alone";
    curtain->SetEnabled(false);
    EXPECT_FALSE(Spinning()) << "a disabled curtain stops its spinner";
}

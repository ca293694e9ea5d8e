/*
 * Runs the attention animations against simulated time and samples alpha or scale at moments
 * chosen inside, at the peak of, or just past each phase. Most tests put one animation on a small
 * widget built from an inline document; the last loads the shipped UI root and checks the damage
 * flash set up there. Sample times add up within a test, so changing one wait shifts every later
 * check. Starting, stopping and finishing also switch some widgets on or off, so the active state
 * is checked beside the values.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationCanvasGroupFadePop.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationScale.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationSplash.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationTransparencyPop.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/UI.h"

// Each animation on a widget of its own, built from a document as the designers set it.
class AttractAnimationTest : public UIFixture {
protected:
    // The animation's JSON is spliced in as the last component, so it can refer to the image as 1
    // and the canvas group as 2. The image begins red at alpha 0.5, which the splash test counts
    // on as its initial colour.
    template <class T>
    T& Widget(const std::string& animation) {
        return LoadComponent<T>(R"({"objects": [{"name": "Widget", "transform": {"type": "RectTransform"},
            "components": [{"type": "Image", "id": 1, "color": [1, 0, 0, 0.5]}, {"type": "CanvasGroup", "id": 2},
                           )" + animation + R"(]}]})");
    }
    static float Alpha(const engine::Graphic& g) { return g.GetColor().a; }
};

// With the default length of 1 s the peak comes at 0.2 s and the end at 1 s.
TEST_F(AttractAnimationTest, ATransparencyFlashPeaksAtAFifthHidesAtTheEndAndRestartsFromWhereItIs) {
    auto& flash = Widget<AttractAnimationTransparencyPop>(R"({"type": "AttractAnimationTransparencyPop", "image": 1})");
    engine::Graphic& image = *flash.Image();
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf()) << "hidden from its initialization";
    EXPECT_EQ(Alpha(image), 0);
    EXPECT_EQ(image.GetColor().r, 1) << "only the alpha is hidden";

    flash.StartAnimation();
    EXPECT_TRUE(flash.GetGameObject().ActiveSelf());
    EXPECT_TRUE(flash.IsPlaying());
    Seconds(0.2f);
    EXPECT_NEAR(Alpha(image), 1, 0.05f);
    Seconds(0.3f);
    const float atHalf = Alpha(image);
    // Half a second in, the flash is on its way down. The wide bounds leave the easing curve open
    // and only demand a value clearly between the two ends.
    EXPECT_GT(atHalf, 0.1f);
    EXPECT_LT(atHalf, 0.9f);

    flash.StartAnimation();
    // A single frame is enough to tell the cases apart: a restart from zero would be below the
    // alpha reached at half time.
    Frames(1);
    EXPECT_GE(Alpha(image), atHalf) << "begins again from the current alpha, upwards";
    Seconds(0.2f);
    EXPECT_NEAR(Alpha(image), 1, 0.05f);
    // With the 0.2 s and the one frame before it, this passes the full second counted from the
    // restart, not from the first start.
    Seconds(0.85f);
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf());
    EXPECT_EQ(Alpha(image), 0);
}

// The length is 0.5 s, so the peak at a fifth comes after 0.1 s.
TEST_F(AttractAnimationTest, ACanvasGroupFlashIsHiddenFromItsInitializationAndStopsByFadingOut) {
    auto& flash = Widget<AttractAnimationCanvasGroupFadePop>(
        R"({"type": "AttractAnimationCanvasGroupFadePop", "canvasGroup": 2, "autoPlay": false, "duration": 0.5})");
    auto* group = flash.GetGameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    flash.StartAnimation();
    Seconds(0.1f);
    EXPECT_NEAR(group->Alpha(), 1, 0.05f);
    flash.StopAnimation();
    // The animation counts as stopped at once, although its fade-out is still running and the
    // object stays active until that ends.
    EXPECT_FALSE(flash.IsPlaying());
    Seconds(0.25f);
    EXPECT_GT(group->Alpha(), 0) << "a stop fades over the whole duration";
    EXPECT_TRUE(flash.GetGameObject().ActiveSelf());
    // 0.25 + 0.3 = 0.55 s since the stop, just past the 0.5 s fade.
    Seconds(0.3f);
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf());
}

// One round lasts 1.5 s: 0.5 s of delay, 0.5 s growing to 1.1 and 0.5 s shrinking back to 1.
TEST_F(AttractAnimationTest, AScalePulseWaitsGrowsShrinksAndRepeatsAndAStopReturnsToTheInitialScale) {
    auto& pulse = Widget<AttractAnimationScale>(R"({"type": "AttractAnimationScale", "delay": 0.5, "autoPlay": false})");
    engine::Transform& t = pulse.GetTransform();
    pulse.StartAnimation();
    struct Case {
        float at;
        float scale;
    };
    float now = 0;
    // The times count from the start, and the loop waits only for the difference to the last one.
    // 0.45 and 1.95 lie in the delay of the first and second round, 1.0 and 2.5 at the two peaks,
    // and 1.5 where the rounds meet.
    for (Case c : {Case{0.45f, 1}, Case{1.0f, 1.1f}, Case{1.5f, 1}, Case{1.95f, 1}, Case{2.5f, 1.1f}}) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_NEAR(t.LocalScale().x, c.scale, 0.01f) << "at " << c.at;
    }
    Seconds(0.2f);  // shrinking
    pulse.StopAnimation();
    Seconds(0.55f);
    EXPECT_EQ(t.LocalScale(), engine::Vector3::One);
    // This second look is the one that proves the stop. At 3.25 s a loop still running would be in
    // its delay with scale 1 as well; at 4.25 s it would be halfway through shrinking.
    Seconds(1);
    EXPECT_EQ(t.LocalScale(), engine::Vector3::One) << "the loop is over";
}

// A loop lasts 1 s, so the first sample is taken halfway through it and the second, at 1.05 s,
// just after the next has begun.
TEST_F(AttractAnimationTest, ASplashGrowsAndFadesInLoopsAndAStopFadesOutQuicklyAndDeactivates) {
    auto& splash = Widget<AttractAnimationSplash>(R"({"type": "AttractAnimationSplash", "image": 1, "autoPlay": false})");
    engine::Graphic& image = *splash.GetGameObject().GetComponent<engine::Image>();
    splash.StartAnimation();
    Seconds(0.5f);
    EXPECT_GT(splash.GetTransform().LocalScale().x, 1.5f);
    EXPECT_LT(Alpha(image), 0.4f);
    Seconds(0.55f);
    EXPECT_LT(splash.GetTransform().LocalScale().x, 1.5f) << "the next loop starts from the initial scale";
    EXPECT_GT(Alpha(image), 0.3f) << "and the initial colour";
    splash.StopAnimation();
    EXPECT_TRUE(splash.GetGameObject().ActiveSelf());
    // The stop has its own short fade, over within 0.12 s, and does not wait for the loop to
    // finish. The object is switched off only after that fade.
    Seconds(0.12f);
    EXPECT_FALSE(splash.GetGameObject().ActiveSelf());
    EXPECT_NEAR(Alpha(image), 0, 1e-4f);
}

// The document leaves autoPlay out, so this also fixes its default as on.
TEST_F(AttractAnimationTest, WithAutoPlayEnablingStartsAndDisablingStopsOnScaledTime) {
    auto& pulse = Widget<AttractAnimationScale>(R"({"type": "AttractAnimationScale"})");
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.SetEnabled(false);
    EXPECT_FALSE(pulse.IsPlaying());
    pulse.SetEnabled(true);
    EXPECT_TRUE(pulse.IsPlaying());
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(pulse.GetTransform().LocalScale(), engine::Vector3::One) << "paused with the world";
    engine::Time::SetTimeScale(1);
    // Half a second of growing with no delay reaches the peak of 1.1. The second spent at time
    // scale zero must not count, or the pulse would be elsewhere in its round.
    Seconds(0.5f);
    EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.1f, 0.01f);
}

// The services are registered before the root is loaded, because its components take them while it
// is being set up.
TEST_F(AttractAnimationTest, TheUIRootsDamageVignetteIsAHiddenFullScreenRedFlashOfSixTenths) {
    locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
    AddInputController();
    // The root's flying icons take the currencies config, the UI service and the vibrations.
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/ui-content"));
    locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
    auto* configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
    // The configs get their own services here first; loading them in the next step depends on the
    // assets provider registered above.
    ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
    configs->LoadConfigsNow();
    // These two are registered as null pointers, so no working UI factory or vibration stands
    // behind them in this test.
    locator->RegisterService<IUIFactory>(static_cast<IUIFactory*>(nullptr));
    locator->RegisterService<IVibrationController>(nullptr);
    AddUIRootServices();
    std::ifstream file(SPYCITY_CONTENT_DIR "/templates/UI.json");
    std::stringstream text;
    text << file.rdbuf();
    // The root's pictures (the joystick's) are not what this test looks at: any sprite stands for them. Its
    // other assets come from the catalogue.
    engine::Sprite picture;
    // Gives the document's asset references their objects. Ids the catalogue does not know and
    // sprites get the one blank picture; anything else is really loaded, and waited for because
    // the document needs the object at once.
    auto resolve = [&](const std::string& guid) -> engine::Object* {
        const engine::ResourceLocation* entry = engine::Catalogue::GetManifest().Find(guid);
        if (!entry || entry->type == "Sprite") return &picture;
        auto handle = engine::Catalogue::LoadAssetAsync<engine::Object>(guid);
        handle.WaitForCompletion();
        return handle.Result();
    };
    UI& root = *Load(text.str(), resolve).GetComponentInChildren<UI>(true);
    AttractAnimationTransparencyPop* vignette = root.DamageVignette();
    ASSERT_NE(vignette, nullptr);
    auto* image = dynamic_cast<engine::Image*>(vignette->Image());
    ASSERT_NE(image, nullptr);
    // The flash covers the whole screen, so as a raycast target it would take the touches meant
    // for the controls beneath it.
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(vignette->GetGameObject().ActiveSelf());
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 0));
    auto* rect = dynamic_cast<engine::RectTransform*>(&vignette->GetTransform());
    ASSERT_NE(rect, nullptr);
    // Anchors at opposite corners with no extra size stretch the image to exactly its parent's
    // rectangle, at any resolution.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(vignette->Duration(), 0.6f);

    vignette->StartAnimation();
    // A fifth of 0.6 s is 0.12 s, the peak. The next wait brings the total to 0.67 s, past the
    // end.
    Seconds(0.12f);
    EXPECT_NEAR(image->GetColor().a, 1, 0.05f);
    Seconds(0.55f);
    EXPECT_FALSE(vignette->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

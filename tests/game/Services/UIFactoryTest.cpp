/*
 * Checks how the UI factory clones the UI root and its overlays from catalogue templates, hands
 * them out and releases them. Initialize brings the root, and overlays are then parented to the
 * root's canvas. Requests finish some frames later through a callback, so the tests let frames
 * pass before they look at the result. Catalogue reference counts show whether a template is still
 * held, and searches that include inactive objects show whether a clone is still alive.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/UIFactory/UIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/UI/UI.h"

class UIFactoryTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The manifest is set before the providers are used, so that configs and templates are
        // looked up in the test content.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/ui-content"));
        auto* cameras = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        auto* configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
        // The configs provider gets its dependencies before it is told to load, and LoadConfigsNow
        // finishes the loading within the call, so no frames are needed here.
        ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
        configs->LoadConfigsNow();

        // The camera is added through the camera manager registered above; the root is later
        // expected to pick up this same camera.
        uiCamera = AddMainCamera(*cameras);

        factory = &LoadComponent<UIFactory>(
            R"({"objects": [{"name": "UIFactory", "components": [{"type": "UIFactory", "uiTemplate": "ui-root"}]}]})");
        locator->RegisterService<IUIFactory>(factory);
        AddInputController();
        // The root's flying icons take the vibrations.
        locator->RegisterService<IVibrationController>(nullptr);
        AddUIRootServices();
    }
    // Clones arrive over the frames after the request: the load, then the task's continuation.
    void Settle() { Frames(3); }
    // The camouflage popups alive: the root holds its quest, upgrades and choices popups besides.
    static std::size_t CamoPopups() {
        // Inactive objects are included because a popup hides itself when it is created and would
        // otherwise be missed.
        auto popups = engine::GameObject::FindObjectsOfType<UIPopup>(true);
        return std::count_if(popups.begin(), popups.end(),
                             [](UIPopup* p) {
                                 // The search by base type also finds derived popups, so the
                                 // root's own three kinds are taken out by their dynamic type.
                                 return dynamic_cast<PlayerUpgradesPopup*>(p) == nullptr &&
                                        dynamic_cast<ChoicesPopup*>(p) == nullptr &&
                                        dynamic_cast<QuestPopup*>(p) == nullptr;
                             });
    }

    UIFactory* factory = nullptr;
    engine::Camera* uiCamera = nullptr;
};

TEST_F(UIFactoryTest, TheRootIsClonedWithItsServicesSurvivesSceneLoadsAndShowsThroughTheUICamera) {
    int ready = 0;
    factory->Initialize([&] { ++ready; });
    // The root is not there when Initialize returns; code that needs it has to wait for the
    // callback.
    EXPECT_EQ(factory->UI(), nullptr);
    Settle();
    EXPECT_EQ(ready, 1);
    UI* root = factory->UI();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "UI is ready."));
    // The root sits in the survivors' scene, so loading another scene does not take it away.
    EXPECT_EQ(root->GetGameObject().GetScene(), &engine::SceneManager::SurvivorsScene());
    EXPECT_EQ(root->UICamera(), uiCamera);
    EXPECT_EQ(root->Canvas()->WorldCamera(), uiCamera);
    EXPECT_EQ(root->CanvasRectTransform(), root->Canvas()->GetRectTransform());

    engine::RectTransform* content = root->Content();
    engine::GameObject& banner = root->GetTransform().Find("Banner")->GetGameObject();
    EXPECT_EQ(content->OffsetMin().y, 160.0f) << "the template shows the banner place on start";
    EXPECT_TRUE(banner.ActiveSelf());
    // Hiding the banner place does two things: it gives the 160 units at the bottom back to the
    // content and switches the banner object off.
    root->HideBannerPlace();
    EXPECT_EQ(content->OffsetMin().y, 0.0f);
    EXPECT_EQ(content->OffsetMax().y, 0.0f);
    EXPECT_FALSE(banner.ActiveSelf());

    auto* raycaster = root->GetComponent<engine::GraphicRaycaster>();
    // Interaction is switched at the raycaster alone: while it is disabled, the canvas takes no
    // pointer hits but stays visible.
    root->MakeNonInteractive();
    EXPECT_FALSE(raycaster->Enabled());
    root->MakeInteractive();
    EXPECT_TRUE(raycaster->Enabled());

    // A second Initialize replaces the root instead of keeping it. Pointers to the old root, its
    // content and its banner must not be used after this; the old address is only compared below.
    factory->Initialize(nullptr);
    Settle();
    ASSERT_NE(factory->UI(), nullptr);
    EXPECT_NE(factory->UI(), root);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UI>(true).size(), 1u) << "the old root is destroyed";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(UIFactoryTest, ARequestWhileTheOverlayIsBeingClonedJoinsThatClone) {
    factory->Initialize(nullptr);
    Settle();
    std::vector<int> calls;
    factory->SpawnCamoTutorialPopup([&] { calls.push_back(1); });
    factory->SpawnCamoTutorialPopup([&] { calls.push_back(2); });
    // A null callback is accepted and still joins the running clone.
    factory->SpawnCamoTutorialPopup(nullptr);
    EXPECT_TRUE(calls.empty());
    Settle();
    // Waiting callbacks are called in the order of their requests.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(CamoPopups(), 1u) << "one clone for all three requests";

    UIPopup* popup = factory->CamoTutorialPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform().Parent(), &factory->UI()->Canvas()->GetTransform());
    EXPECT_EQ(popup->GetTransform().LocalPosition(), engine::Vector3::Zero);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "the popup hides itself when created";
    // Showing the popup stops time, which works only if its dependencies were injected into the
    // clone. Hide follows so that the popup is closed before the next request.
    popup->Show();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the clone received the time controller";
    popup->Hide();

    factory->SpawnCamoTutorialPopup([&] { calls.push_back(3); });
    EXPECT_EQ(calls.back(), 3) << "an overlay already held answers within the call";
    Settle();
    EXPECT_EQ(CamoPopups(), 1u);
}

TEST_F(UIFactoryTest, DestroyingReleasesTheTemplateAndAnAbsentOverlayIsLeftAlone) {
    factory->Initialize(nullptr);
    // The overlay is requested while the root is still on its way, and one Settle is enough for
    // both.
    factory->SpawnCamoTutorialPopup(nullptr);
    Settle();
    ASSERT_NE(factory->CamoTutorialPopup(), nullptr);
    EXPECT_EQ(engine::Catalogue::ReferenceCount("camo-popup"), 1);
    // The factory forgets the popup and gives up the template within the call, while the object
    // itself is looked for only after another frame.
    factory->DestroyCamoTutorialPopup();
    EXPECT_EQ(factory->CamoTutorialPopup(), nullptr);
    EXPECT_EQ(engine::Catalogue::ReferenceCount("camo-popup"), 0);
    Frames(1);
    EXPECT_EQ(CamoPopups(), 0u);
    // The popup is already gone and the mask was never spawned; both calls must pass without an
    // error.
    factory->DestroyCamoTutorialPopup();
    factory->DestroyTutorialMask();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    factory->SpawnCamoTutorialPopup(nullptr);
    Settle();
    EXPECT_NE(factory->CamoTutorialPopup(), nullptr) << "a destroyed overlay can be spawned again";
}

TEST_F(UIFactoryTest, AnIntroOverlayWithoutItsFadeLetsTheIntroGoOnAtThePressAndIsReleased) {
    factory->Initialize(nullptr);
    Settle();
    int spawned = 0;
    factory->SpawnIntroSceneUI([&] { ++spawned; });
    Settle();
    ASSERT_EQ(spawned, 1);
    IntroSceneUI* overlay = factory->IntroSceneUI();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetTransform().Parent(), &factory->UI()->Canvas()->GetTransform());
    EXPECT_EQ(engine::Catalogue::ReferenceCount("intro"), 1);
    int fadedOut = 0;
    engine::ScopedConnection heard = overlay->OnFadedOut.Connect([&] { ++fadedOut; });

    // One press runs the whole ending: with no animator the overlay logs an error, raises
    // OnFadedOut at once, and the factory drops it and releases the template before the call
    // returns. The intro can therefore go on even when the fade is missing.
    overlay->Button()->InvokeUpEvent();
    EXPECT_EQ(fadedOut, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no animator to fade out with: it goes at once"));
    EXPECT_EQ(factory->IntroSceneUI(), nullptr);
    EXPECT_EQ(engine::Catalogue::ReferenceCount("intro"), 0);
    Frames(1);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<IntroSceneUI>(true).empty());
}

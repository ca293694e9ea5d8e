/*
 * Sets up the UI root and gives the rest of the game one place to open windows, reserve banner
 * space and block input. Construct has to supply the camera manager before Initialize, which keeps
 * the root across scenes, ties the canvas to the UI camera and applies the starting banner state.
 * The Show methods only forward to the windows, which do their own opening. A section of the run
 * summary reports the window that is open.
 */
#include "game/GameScripts/UI/UI.h"

#include "engine/core/SceneManager.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Settings/SettingsWindow.h"
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"
#include "game/GameScripts/UI/Windows/ArrestWindow.h"
#include "game/GameScripts/UI/Windows/CompletedWindow.h"
#include "game/GameScripts/UI/Windows/GameOverWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/LevelLoadingWindow.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationTransparencyPop.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"

void UI::Construct(ICameraManager* manager) { cameraManager = manager; }

void UI::Initialize() {
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    // A missing canvas is logged but does not stop the setup; canvasRectTransform then stays empty
    // and the banner place is still applied.
    if (!canvas) {
        engine::Log::Error("The UI root '{}' has no canvas.", Name());
    } else {
        canvasRectTransform = canvas->GetRectTransform();
    }

    // The UI camera is expected on the first child of the main camera. A missing manager, main
    // camera, child or camera component all end in the same null, so a single error below covers
    // them.
    CameraAgent* mainCamera = cameraManager ? cameraManager->MainCamera() : nullptr;
    engine::Transform* first = mainCamera && mainCamera->GetTransform().ChildCount() > 0
                                   ? mainCamera->GetTransform().GetChild(0)
                                   : nullptr;
    uiCamera = first ? first->GetGameObject().GetComponent<engine::Camera>() : nullptr;
    if (!uiCamera) {
        engine::Log::Error("The UI root '{}' found no UI camera: the main camera needs one on its first child.", Name());
    }
    // Also runs when no UI camera was found, in which case the canvas is given null.
    if (canvas) canvas->SetWorldCamera(uiCamera.Get());

    // One of the two branches always runs, so the banner's active state and the content's bottom
    // edge as saved in the scene are overwritten here.
    if (showBannerOnStart) {
        ShowBannerPlace();
    } else {
        HideBannerPlace();
    }
}

void UI::SetContentBottom(float bottom) {
    if (!content) return;
    // Only the vertical offsets change; the horizontal ones are read back and kept. With a
    // bannerOffset of 150, showing the banner sets the lower offset to 150 and hiding it sets 0,
    // while the upper offset is 0 both times.
    content->SetOffsetMin(engine::Vector2(content->OffsetMin().x, bottom));
    content->SetOffsetMax(engine::Vector2(content->OffsetMax().x, 0));
}

void UI::ShowBannerPlace() {
    SetContentBottom(bannerOffset);
    if (banner) banner->GetGameObject().SetActive(true);
}

void UI::HideBannerPlace() {
    // The content takes back the banner's space even when no banner object is assigned.
    SetContentBottom(0);
    if (banner) banner->GetGameObject().SetActive(false);
}

void UI::MakeInteractive() {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
}

void UI::MakeNonInteractive() {
    // Switches off the raycaster and leaves the windows as they are. Calls are not counted, so one
    // MakeInteractive undoes any number of these.
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
}

void UI::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // The strings are the keys the fields are stored under, in mixed case, so renaming one would
    // detach the data saved under the old key.
    engine::Field(v, "graphicRaycaster", graphicRaycaster);
    engine::Field(v, "Canvas", canvas);
    engine::Field(v, "Content", content);
    engine::Field(v, "CurrencyAttractableParticlesPlayer", currencyAttractableParticlesPlayer);
    engine::Field(v, "DamageVignette", damageVignette);
    engine::Field(v, "HUD", hud);
    engine::Field(v, "CompletedWindow", completedWindow);
    engine::Field(v, "GameOverWindow", gameOverWindow);
    engine::Field(v, "SettingsWindow", settingsWindow);
    engine::Field(v, "LevelLoadingWindow", levelLoadingWindow);
    engine::Field(v, "QuestTargetWindow", questTargetWindow);
    engine::Field(v, "ArrestWindow", arrestWindow);
    engine::Field(v, "AreaOpenedWindow", areaOpenedWindow);
    engine::Field(v, "QuestPopup", questPopup);
    engine::Field(v, "PlayerUpgradesPopup", playerUpgradesPopup);
    engine::Field(v, "ChoicesPopup", choicesPopup);
    engine::Field(v, "banner", banner);
    engine::Field(v, "showBannerOnStart", showBannerOnStart);
    engine::Field(v, "bannerOffset", bannerOffset);
}

REGISTER_INJECTION(UI, void)
ENGINE_REGISTER_TYPE(UI, "UI", "Behaviour")

void UI::SetWindows(::HUD* hudWindow, ::ArrestWindow* arrest, ::SettingsWindow* settings) {
    if (hudWindow) hud = hudWindow;
    if (arrest) arrestWindow = arrest;
    if (settings) settingsWindow = settings;
}

namespace {
// Takes the base type so that one helper serves every window; a window that was not assigned makes
// the Show call do nothing.
void OpenAnimated(UIWindow* window) {
    if (window) window->OpenAnimated();
}
void OpenNow(UIWindow* window) {
    if (window) window->OpenNow();
}
}  // namespace

void UI::ShowHUD() { OpenAnimated(hud.Get()); }
void UI::ShowCompletedWindow() { OpenAnimated(completedWindow.Get()); }
void UI::ShowGameOverWindow() { OpenAnimated(gameOverWindow.Get()); }
void UI::ShowSettingsWindow() { OpenAnimated(settingsWindow.Get()); }
// Goes through OpenNow, unlike the four windows above.
void UI::ShowLevelLoadingWindow() { OpenNow(levelLoadingWindow.Get()); }
void UI::ShowQuestTargetWindow() { OpenNow(questTargetWindow.Get()); }

void UI::HideQuestPopup() {
    if (questPopup && questPopup->IsOpen()) questPopup->Hide();
}

// The open window of the run's UI root, or null without one open.
REGISTER_RUN_SUMMARY_SECTION("window", []() -> nlohmann::json {
    // The summary may be built when the locator, the factory or the root does not exist, so each
    // step is checked and a gap gives a JSON null.
    ServicesLocator* locator = ServicesLocator::Instance();
    IUIFactory* factory = locator ? locator->GetService<IUIFactory>() : nullptr;
    ::UI* root = factory ? factory->UI() : nullptr;
    if (!root) return nullptr;
    // The accessors return different pointer types, and the casts give the list the single element
    // type it needs. The order matters if more than one window reports itself open: the first in
    // the list is the one named.
    for (UIWindow* window : {static_cast<UIWindow*>(root->HUD()), static_cast<UIWindow*>(root->CompletedWindow()),
                             static_cast<UIWindow*>(root->GameOverWindow()),
                             static_cast<UIWindow*>(root->SettingsWindow()),
                             static_cast<UIWindow*>(root->LevelLoadingWindow()),
                             static_cast<UIWindow*>(root->QuestTargetWindow()),
                             static_cast<UIWindow*>(root->ArrestWindow()),
                             static_cast<UIWindow*>(root->AreaOpenedWindow())}) {
        // Reports the name of the window's game object, not its class, so renaming the object
        // changes the summary.
        if (window && window->IsOpen()) return window->GetGameObject().Name();
    }
    return nullptr;
});

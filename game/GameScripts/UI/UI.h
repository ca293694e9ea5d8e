#pragma once
// The UI root: one canvas for the whole run that holds the UI camera's view, the windows and the popups.
// Other subsystems reach every window and popup through IUIFactory::UI.
//
// The windows follow DamageVignette in the order HUD, CompletedWindow, GameOverWindow, SettingsWindow,
// LevelLoadingWindow, QuestTargetWindow, ArrestWindow, AreaOpenedWindow, then the popups QuestPopup,
// PlayerUpgradesPopup, ChoicesPopup.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class Camera;
class Canvas;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

class AreaOpenedWindow;
class ArrestWindow;
class AttractAnimationTransparencyPop;
class CompletedWindow;
class CurrencyAttractableParticlesPlayer;
class GameOverWindow;
class HUD;
class LevelLoadingWindow;
class PlayerUpgradesPopup;
class QuestPopup;
class ChoicesPopup;
class QuestTargetWindow;
class SettingsWindow;
class ICameraManager;

class UI : public engine::Behaviour, public IInjectable {
public:
    engine::Canvas* Canvas() const { return canvas.Get(); }
    // The area of the windows; its bottom edge moves up while the banner place shows.
    engine::RectTransform* Content() const { return content.Get(); }
    // The camera on the main camera's first child, once initialized.
    engine::Camera* UICamera() const { return uiCamera.Get(); }
    // The flying currency icons, over the windows and popups.
    ::CurrencyAttractableParticlesPlayer* CurrencyAttractableParticlesPlayer() const {
        return currencyAttractableParticlesPlayer.Get();
    }
    // The red flash played when the spy takes damage.
    AttractAnimationTransparencyPop* DamageVignette() const { return damageVignette.Get(); }
    engine::RectTransform* CanvasRectTransform() const { return canvasRectTransform.Get(); }
    ::HUD* HUD() const { return hud.Get(); }
    ::CompletedWindow* CompletedWindow() const { return completedWindow.Get(); }
    ::GameOverWindow* GameOverWindow() const { return gameOverWindow.Get(); }
    ::SettingsWindow* SettingsWindow() const { return settingsWindow.Get(); }
    ::LevelLoadingWindow* LevelLoadingWindow() const { return levelLoadingWindow.Get(); }
    ::QuestTargetWindow* QuestTargetWindow() const { return questTargetWindow.Get(); }
    ::ArrestWindow* ArrestWindow() const { return arrestWindow.Get(); }
    ::AreaOpenedWindow* AreaOpenedWindow() const { return areaOpenedWindow.Get(); }
    ::QuestPopup* QuestPopup() const { return questPopup.Get(); }
    ::PlayerUpgradesPopup* PlayerUpgradesPopup() const { return playerUpgradesPopup.Get(); }
    ::ChoicesPopup* ChoicesPopup() const { return choicesPopup.Get(); }
    // The windows a test builds by hand; none leaves the window as it was.
    void SetWindows(::HUD* hudWindow, ::ArrestWindow* arrest, ::SettingsWindow* settings);

    // Animated: the HUD, the completed, game-over and settings windows; at once: the loading and quest-target
    // windows.
    void ShowHUD();
    void ShowCompletedWindow();
    void ShowGameOverWindow();
    void ShowSettingsWindow();
    void ShowLevelLoadingWindow();
    void ShowQuestTargetWindow();
    // Animated, and only when it is open.
    void HideQuestPopup();

    // Keeps the root across scene loads and shows the canvas through the UI camera.
    void Initialize();
    void ShowBannerPlace();
    void HideBannerPlace();
    void MakeInteractive();
    void MakeNonInteractive();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(ICameraManager* manager);

    void SetContentBottom(float bottom);

    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<::CurrencyAttractableParticlesPlayer> currencyAttractableParticlesPlayer;
    engine::Ref<AttractAnimationTransparencyPop> damageVignette;
    engine::Ref<::HUD> hud;
    engine::Ref<::CompletedWindow> completedWindow;
    engine::Ref<::GameOverWindow> gameOverWindow;
    engine::Ref<::SettingsWindow> settingsWindow;
    engine::Ref<::LevelLoadingWindow> levelLoadingWindow;
    engine::Ref<::QuestTargetWindow> questTargetWindow;
    engine::Ref<::ArrestWindow> arrestWindow;
    engine::Ref<::AreaOpenedWindow> areaOpenedWindow;
    engine::Ref<::QuestPopup> questPopup;
    engine::Ref<::PlayerUpgradesPopup> playerUpgradesPopup;
    engine::Ref<::ChoicesPopup> choicesPopup;
    engine::Ref<engine::RectTransform> banner;
    bool showBannerOnStart = false;
    float bannerOffset = 0;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<engine::RectTransform> canvasRectTransform;
};

#pragma once
// The UI root: one canvas for the whole run that holds the UI camera's view, the windows and the popups.
// Other subsystems reach every window and popup through IUIFactory::UI.
//
// The HUD and the game's windows and popups join this root as their classes land (their fields go after
// DamageVignette, in the order HUD, CompletedWindow, GameOverWindow, SettingsWindow, LevelLoadingWindow,
// QuestTargetWindow, ArrestWindow, AreaOpenedWindow, QuestPopup, PlayerUpgradesPopup, ChoicesPopup), with the
// shortcuts that open them (ShowHUD, ShowCompletedWindow, ...).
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

class AttractAnimationTransparencyPop;
class CurrencyAttractableParticlesPlayer;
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
    engine::Ref<engine::RectTransform> banner;
    bool showBannerOnStart = false;
    float bannerOffset = 0;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<engine::RectTransform> canvasRectTransform;
};

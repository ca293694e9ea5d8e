#include "game/GameScripts/Services/TutorialManager/TutorialsManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Log.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Characters/Views/CamouflageButtonHandler.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

namespace {

constexpr float CamoSplashWait = 1.25f;

}  // namespace

void TutorialsManager::Construct(engine::Ref<IUIFactory> factory, engine::Ref<IRoutineRunner> runner,
                                 IPlayerProgressManager* progress, engine::Ref<ICurrencyManager> currencies,
                                 IConfigsProvider* configs, engine::Ref<IPlayerController> control) {
    uiFactory = factory;
    routineRunner = runner;
    playerProgressManager = progress;
    currencyManager = currencies;
    configsProvider = configs;
    playerController = control;
}

void TutorialsManager::StartCamoSkillTutorial() {
    if (!routineRunner || !uiFactory) {
        engine::Log::Error("The camouflage tutorial cannot run: the tutorials service has not received its services.");
        return;
    }
    if (tutorialCamo) routineRunner->StopRoutine(tutorialCamo);
    tutorialCamo = routineRunner->StartRoutine(CamoSkillTutorial());
}

void TutorialsManager::StartUpgradeTutorial(UpgradeId upgradeId, bool, Action) {
    engine::Log::Error("The upgrade tutorial of {} cannot run: the upgrades popup is not part of the game yet.",
                       ToString(upgradeId));
}

void TutorialsManager::StartMissionClickTutorial() {
    engine::Log::Error("The mission-click tutorial cannot run: the HUD's missions view is not part of the game yet.");
}

void TutorialsManager::SetPlayerControl(bool enabled) {
    if (!playerController) return;
    if (enabled) playerController->Enable();
    else playerController->Disable();
}

void TutorialsManager::Mark(engine::Transform& control) {
    if (TutorialViewMask* mask = uiFactory->TutorialMask()) mask->Show(&control);
    if (TutorialViewTap* tap = uiFactory->TutorialTap()) tap->Show(control.Position());
}

void TutorialsManager::Unmark() {
    if (TutorialViewMask* mask = uiFactory->TutorialMask()) mask->Hide();
    if (TutorialViewTap* tap = uiFactory->TutorialTap()) tap->Hide();
}

engine::Routine TutorialsManager::SpawnOverlays() {
    uiFactory->SpawnTutorialMask(nullptr);
    engine::Ref<IUIFactory> factory = uiFactory;
    auto noMask = [factory] { return factory && !factory->TutorialMask(); };
    co_await engine::WaitWhile{noMask};
    if (!factory) co_return;
    factory->SpawnTutorialTap(nullptr);
    auto noTap = [factory] { return factory && !factory->TutorialTap(); };
    co_await engine::WaitWhile{noTap};
}

engine::Routine TutorialsManager::CamoSkillTutorial() {
    engine::Ref<IUIFactory> factory = uiFactory;
    factory->SpawnCamoTutorialPopup(nullptr);
    auto noPopup = [factory] { return factory && !factory->CamoTutorialPopup(); };
    co_await engine::WaitWhile{noPopup};
    UIPopup* popup = factory ? factory->CamoTutorialPopup() : nullptr;
    if (!popup) co_return;

    auto closed = std::make_shared<bool>(false);
    {
        // Held in the routine's frame, so that a run stopped while it waits listens no more.
        engine::ScopedConnection onClosed = popup->OnClosed.Connect([closed] { *closed = true; });
        popup->Show();
        auto open = [closed] { return !*closed; };
        co_await engine::WaitWhile{open};
    }
    engine::Ref<engine::GameObject> popupObject(&popup->GetGameObject());
    auto shown = [popupObject] { return popupObject && popupObject->ActiveSelf(); };
    co_await engine::WaitWhile{shown};

    factory->DestroyCamoTutorialPopup();
    ::HUD* hud = factory->UI() ? factory->UI()->HUD() : nullptr;
    engine::Ref<HyperCasualButtonTimer> button(hud ? hud->CamouflageButton() : nullptr);
    if (!button) {
        engine::Log::Error("The camouflage tutorial finds no camouflage button on the HUD.");
        co_return;
    }
    if (auto* handler = button->GetComponentInParent<CamouflageButtonHandler>()) handler->PlaySplash();
    co_await engine::WaitForSecondsRealtime{CamoSplashWait};

    if (playerProgressManager && playerProgressManager->PlayerProgress().CamoSkill &&
        playerProgressManager->PlayerProgress().CamoSkill->CamouflageTime.Value() > 0) {
        co_return;
    }
    co_await SpawnOverlays();
    if (!button) co_return;

    auto pressed = std::make_shared<bool>(false);
    {
        engine::ScopedConnection onPress = button->OnClickUp.Connect([pressed] { *pressed = true; });
        SetPlayerControl(false);
        Mark(button->GetTransform());
        auto waiting = [pressed] { return !*pressed; };
        co_await engine::WaitWhile{waiting};
    }
    Unmark();
    SetPlayerControl(true);
}

REGISTER_INJECTION(TutorialsManager, void)

/*
 * Runs the guided sequences as coroutines that wait on polled conditions. Each public start checks
 * the services it needs, stops the previous run of its kind and hands a new routine to the routine
 * runner. Inside a run, events such as a click or a popup closing set a shared flag, and a
 * WaitWhile polls that flag before the next step. Mark and Unmark show and hide the one mask and
 * tap that all the sequences share, so SpawnOverlays has to finish before the first Mark. Objects
 * needed after a wait are held by Ref and tested again, since they may be destroyed in the
 * meantime.
 */
#include "game/GameScripts/Services/TutorialManager/TutorialsManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/events/Log.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Characters/Views/CamouflageButtonHandler.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

namespace {

constexpr float CamoSplashWait = 1.25f;
constexpr float OpenPopupDelay = 0.05f;
constexpr float ItemMarkDelay = 0.2f;
constexpr float CloseButtonDelay = 0.7f;
constexpr float MissionMarkDelay = 1.0f;

::PlayerUpgradesPopup* UpgradesPopupOf(const engine::Ref<IUIFactory>& factory) {
    // Null when the factory is gone or holds no UI root, so callers have a single pointer to test.
    return factory && factory->UI() ? factory->UI()->PlayerUpgradesPopup() : nullptr;
}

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
    // Each kind has its own handle, so this leaves a running upgrade or mission tutorial alone,
    // although they share the same overlays and player control.
    if (tutorialCamo) routineRunner->StopRoutine(tutorialCamo);
    tutorialCamo = routineRunner->StartRoutine(CamoSkillTutorial());
}

void TutorialsManager::StartUpgradeTutorial(UpgradeId upgradeId, bool closeTutorial, Action onComplete) {
    // Asks for more than the other two starts: the price comes from the configs, the level from
    // the progress record and the balance from the currency service. The player controller is not
    // required, because SetPlayerControl does nothing without it.
    if (!routineRunner || !uiFactory || !currencyManager || !configsProvider || !playerProgressManager) {
        engine::Log::Error("The upgrade tutorial of {} cannot run: the tutorials service has not received its services.",
                           ToString(upgradeId));
        return;
    }
    if (tutorialUpgrade) routineRunner->StopRoutine(tutorialUpgrade);
    // The callback moves into the routine's by-value parameter and so lives in its frame, however
    // long the balance takes to reach the price.
    tutorialUpgrade = routineRunner->StartRoutine(UpgradeTutorial(upgradeId, closeTutorial, std::move(onComplete)));
}

void TutorialsManager::StartMissionClickTutorial() {
    if (!routineRunner || !uiFactory) {
        engine::Log::Error("The mission-click tutorial cannot run: the tutorials service has not received its services.");
        return;
    }
    if (tutorialMission) routineRunner->StopRoutine(tutorialMission);
    tutorialMission = routineRunner->StartRoutine(MissionClickTutorial());
}

void TutorialsManager::SetPlayerControl(bool enabled) {
    if (!playerController) return;
    if (enabled) playerController->Enable();
    else playerController->Disable();
}

// The mask is given the control itself, the tap only its position at this moment. If one overlay
// is missing, the other is still shown.
void TutorialsManager::Mark(engine::Transform& control) {
    if (TutorialViewMask* mask = uiFactory->TutorialMask()) mask->Show(&control);
    if (TutorialViewTap* tap = uiFactory->TutorialTap()) tap->Show(control.Position());
}

void TutorialsManager::Unmark() {
    if (TutorialViewMask* mask = uiFactory->TutorialMask()) mask->Hide();
    if (TutorialViewTap* tap = uiFactory->TutorialTap()) tap->Hide();
}

engine::Routine TutorialsManager::SpawnOverlays() {
    // No callback is passed: the routine polls the factory's getter instead, which also covers an
    // overlay that is already held.
    uiFactory->SpawnTutorialMask(nullptr);
    engine::Ref<IUIFactory> factory = uiFactory;
    // The condition turns false when the factory is destroyed as well, so the wait ends then
    // instead of going on forever. That is why the factory is tested again before the tap is
    // requested.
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

    // The event handler and the wait condition each keep a share of the flag, so it stays valid
    // for whichever of them lasts longer.
    auto closed = std::make_shared<bool>(false);
    {
        // Held in the routine's frame, so that a run stopped while it waits listens no more.
        engine::ScopedConnection onClosed = popup->OnClosed.Connect([closed] { *closed = true; });
        // Shown only after the handler is connected, so that no close can go unnoticed.
        popup->Show();
        auto open = [closed] { return !*closed; };
        co_await engine::WaitWhile{open};
    }
    // The closed event does not yet mean that the popup's object is inactive. The run waits for
    // that too before it destroys the popup, and the Ref ends the wait if the object disappears by
    // other means.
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
    // Real time, so the splash gets its 1.25 seconds even at a time scale of 0.
    co_await engine::WaitForSecondsRealtime{CamoSplashWait};

    // With 3 seconds of camouflage left the run counts as completed here without any mark; with 0
    // it goes on to mark the button. Overlays and player control have not been touched yet, so
    // there is nothing to undo.
    if (playerProgressManager && playerProgressManager->PlayerProgress().CamoSkill &&
        playerProgressManager->PlayerProgress().CamoSkill->CamouflageTime.Value() > 0) {
        completed.push_back("Camouflage");
        co_return;
    }
    co_await SpawnOverlays();
    // The button was found before the overlays were awaited and may have been destroyed since.
    // Leaving here comes before control is taken from the player.
    if (!button) co_return;

    auto pressed = std::make_shared<bool>(false);
    {
        // Connected before the mark appears, so the first press is caught. The connection ends
        // with the block, before the overlays are hidden and control is given back.
        engine::ScopedConnection onPress = button->OnClickUp.Connect([pressed] { *pressed = true; });
        SetPlayerControl(false);
        Mark(button->GetTransform());
        auto waiting = [pressed] { return !*pressed; };
        co_await engine::WaitWhile{waiting};
    }
    Unmark();
    SetPlayerControl(true);
    completed.push_back("Camouflage");
}

engine::Routine TutorialsManager::MissionClickTutorial() {
    co_await SpawnOverlays();
    co_await engine::WaitForSecondsRealtime{MissionMarkDelay};
    ::HUD* hud = uiFactory && uiFactory->UI() ? uiFactory->UI()->HUD() : nullptr;
    // Looked up after both waits rather than before them, so the view is the one the HUD has when
    // it is about to be marked.
    engine::RectTransform* place = hud ? hud->MissionsView() : nullptr;
    engine::Ref<MissionsView> view(place ? place->GetGameObject().GetComponent<MissionsView>() : nullptr);
    // Control is still with the player and nothing is marked by this run, so it can end without
    // clean-up.
    if (!view) {
        engine::Log::Error("The mission-click tutorial finds no missions view on the HUD.");
        co_return;
    }
    auto pressed = std::make_shared<bool>(false);
    {
        engine::ScopedConnection onClick = view->OnClick.Connect([pressed] { *pressed = true; });
        SetPlayerControl(false);
        Mark(view->GetTransform());
        auto waiting = [pressed] { return !*pressed; };
        co_await engine::WaitWhile{waiting};
    }
    Unmark();
    SetPlayerControl(true);
    completed.push_back("MissionClick");
}

engine::Routine TutorialsManager::UpgradeTutorial(UpgradeId upgradeId, bool closeTutorial, Action onComplete) {
    // The price at the saved level, taken once: buying elsewhere meanwhile does not move the goal.
    const UpgradeConfig& entry = configsProvider->GetConfig<PlayerUpgradesConfig>()->GetConfig(upgradeId);
    const auto& upgrades = playerProgressManager->PlayerProgress().PlayerUpgrades;
    std::shared_ptr<ReactiveInt> level = upgrades ? upgrades->GetUpgradeLevel(upgradeId) : nullptr;
    if (!level) {
        engine::Log::Error("The upgrade tutorial of {} cannot run: the saved record has no level for it.",
                           ToString(upgradeId));
        co_return;
    }
    const Price price = entry.Price.Evaluate(level->Value());
    engine::Ref<ICurrencyManager> currencies = currencyManager;
    // Having exactly the price is enough: against a price of 100, a balance of 99 keeps waiting
    // and 100 goes on. The wait has no time limit, and player control is left alone until it ends.
    auto poor = [currencies, price] { return currencies && !(currencies->GetBalance() >= price); };
    co_await engine::WaitWhile{poor};
    if (!currencies) co_return;

    // This returns in the same way whether the popup was opened or the HUD button was not found,
    // so the outcome is judged below by whether a price button can be reached.
    co_await OpenUpgradesPopup();

    ::PlayerUpgradesPopup* popup = UpgradesPopupOf(uiFactory);
    // Each lookup hands its null on to the next, so the one test of priceButton covers a missing
    // popup, item or button.
    engine::Ref<PlayerUpgradesPopupItem> item(popup ? popup->GetItem(upgradeId) : nullptr);
    engine::Ref<HyperCasualButtonPrice> priceButton(item ? item->PriceButton() : nullptr);
    if (!priceButton) {
        // Nothing to press: the run ends here, without its callback, and gives the player control back.
        engine::Log::Error("The upgrade tutorial of {} finds no price button for it in the upgrades popup.",
                           ToString(upgradeId));
        Unmark();
        SetPlayerControl(true);
        co_return;
    }
    auto bought = std::make_shared<bool>(false);
    {
        // Listened to from the popup's opening on: a press before the mark shows counts too, or the run would
        // wait for a second purchase.
        engine::ScopedConnection onPress = priceButton->OnClickUp.Connect([bought] { *bought = true; });
        co_await engine::WaitForSecondsRealtime{ItemMarkDelay};
        // A press during the 0.2 second delay skips the mark altogether, and so does an item
        // destroyed in that time.
        if (!*bought && item) {
            Mark(item->GetTransform());
            auto waiting = [bought] { return !*bought; };
            co_await engine::WaitWhile{waiting};
        }
    }
    Unmark();
    // Awaited while control is still off, so the player cannot act in the world until the popup
    // has closed.
    if (closeTutorial) co_await CloseUpgradesPopup();
    SetPlayerControl(true);
    // Runs after control is given back, so if the callback changes player control itself, nothing
    // later in this run overrides it.
    if (onComplete) onComplete();
    engine::Log::Info("Upgrade {} tutorial completed.", ToString(upgradeId));
    completed.push_back("Upgrade " + ToString(upgradeId));
}

engine::Routine TutorialsManager::OpenUpgradesPopup() {
    co_await SpawnOverlays();
    co_await engine::WaitForSecondsRealtime{OpenPopupDelay};
    ::HUD* hud = uiFactory && uiFactory->UI() ? uiFactory->UI()->HUD() : nullptr;
    HyperCasualButton* button = hud ? hud->PlayerUpgradesButton() : nullptr;
    if (!button) {
        engine::Log::Error("The upgrade tutorial finds no upgrades button on the HUD.");
        co_return;
    }
    // Stays off when this routine returns: UpgradeTutorial turns control on again, both at its
    // normal end and when it finds no price button.
    SetPlayerControl(false);
    // The popup opened by the player already (or meanwhile) needs no press of its button.
    engine::Ref<::PlayerUpgradesPopup> popup(UpgradesPopupOf(uiFactory));
    // Used for the early return and for the wait below. The Ref makes a destroyed popup count as
    // not open.
    auto open = [popup] { return popup && popup->IsOpen(); };
    if (open()) co_return;
    auto pressed = std::make_shared<bool>(false);
    {
        engine::ScopedConnection onPress = button->OnClickUp.Connect([pressed] { *pressed = true; });
        Mark(button->GetTransform());
        // Either a press or the popup being open ends the wait, so a popup opened by other means
        // does not leave the mark standing.
        auto waiting = [pressed, open] { return !*pressed && !open(); };
        co_await engine::WaitWhile{waiting};
    }
    Unmark();
}

engine::Routine TutorialsManager::CloseUpgradesPopup() {
    engine::Ref<::PlayerUpgradesPopup> popup(UpgradesPopupOf(uiFactory));
    if (!popup || !popup->IsOpen()) co_return;
    // The close button stays inactive for the 0.7 second delay and is activated only once the
    // handler is connected and the mark is up, so a press of it cannot come too early.
    popup->DeactivateCloseButton();
    co_await engine::WaitForSecondsRealtime{CloseButtonDelay};
    if (!popup) co_return;
    auto closed = std::make_shared<bool>(false);
    {
        engine::ScopedConnection onClosed = popup->OnClosed.Connect([closed] { *closed = true; });
        if (engine::Transform* close = popup->CloseButtonTransform()) Mark(*close);
        popup->ActivateCloseButton();
        // Besides the event, this checks the popup itself: one closed during the delay raised its
        // event before the handler was connected, and waiting for the flag alone would never end.
        auto open = [closed, popup] { return !*closed && popup && popup->IsOpen(); };
        co_await engine::WaitWhile{open};
    }
    Unmark();
}

// The tutorials that reached their end.
REGISTER_RUN_SUMMARY_SECTION("tutorials", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    // Completed belongs to the concrete class and not to the interface, hence the cast; with
    // another implementation the section is null.
    auto* manager = locator ? dynamic_cast<TutorialsManager*>(locator->GetService<ITutorialsManager>()) : nullptr;
    if (!manager) return nullptr;
    return {{"completed", manager->Completed()}};
});

REGISTER_INJECTION(TutorialsManager, void)

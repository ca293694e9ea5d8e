/*
 * Counts purchases of one upgrade, or of any upgrade, and drives the highlights that lead the
 * player to them. MissionProgress picks the starting steps, sets up the HUD and the tutorial,
 * connects the popup and currency signals, and only then starts counting. Once the target is
 * reached, counting stops but the other handlers live on until the popup closes, after which
 * UndoSetUp clears the highlights and completion is announced. The flags hidUI and setUp tell
 * UndoSetUp how far the set-up got.
 */
#include "game/GameScripts/Missions/Missions/UpgradeSkillMission.h"

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationSplash.h"
#include "game/GameScripts/Common/ReactiveInt.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Missions/Missions/MissionHud.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

REGISTER_INJECTION(UpgradeSkillMission, Mission)

using UpgradeType = UpgradeSkillMissionConfig::UpgradeType;
using TutorialType = UpgradeSkillMissionConfig::TutorialType;

UpgradeSkillMission::UpgradeSkillMission(MissionConfig& missionConfig)
    : Mission(missionConfig), config(static_cast<UpgradeSkillMissionConfig&>(missionConfig)) {}

void UpgradeSkillMission::Construct(ITutorialsManager* tutorials, IPlayerProgressManager* progress,
                                    engine::Ref<ICurrencyManager> currencies) {
    tutorialsManager = tutorials;
    playerProgressManager = progress;
    currencyManager = currencies;
}

// Looked up on every call, so the highlight methods hold no pointer to a popup that may be gone;
// each caller must handle null.
PlayerUpgradesPopup* UpgradeSkillMission::Popup() const {
    ::UI* root = UIFactory() ? UIFactory()->UI() : nullptr;
    return root ? root->PlayerUpgradesPopup() : nullptr;
}

engine::Routine UpgradeSkillMission::MissionProgress() {
    auto& upgrades = RequireService(playerProgressManager).PlayerProgress().PlayerUpgrades;
    if (!upgrades) throw engine::NullReferenceException("The saved record has no upgrades.");
    // Stays empty for TimesAny, which has no single upgrade to follow. The choice of the counting
    // signal further down relies on that.
    std::shared_ptr<ReactiveInt> level;
    if (config.UpgradingType != UpgradeType::TimesAny) {
        level = upgrades->GetUpgradeLevel(config.UpgradeId);
        if (!level) {
            engine::Log::Error("Mission {}: the saved record has no level of {}.", ToString(config.Id),
                               ToString(config.UpgradeId));
            co_return;
        }
        // Only here are the steps the level itself: with a target of 5, a saved level of 3 starts
        // the mission at 3 and a level of 5 completes it at once. The other two types ignore the
        // levels bought before.
        if (config.UpgradingType == UpgradeType::Level) {
            if (level->Value() >= config.TargetSteps) {
                ForceCompleteMission();
                co_return;
            }
            SetSteps(level->Value());
        }
    }
    // The early exits above leave this false, so UndoSetUp does not touch highlights that this run
    // did not set up.
    setUp = true;
    if (config.HideUIElements) {
        MissionHud::HideAllExceptMissions(UIFactory());
        // The upgrades button was hidden with the rest, but the player needs it to reach the
        // popup, so it is shown again.
        if (HUD* hud = MissionHud::Of(UIFactory())) hud->ShowUpgradesButton();
        hidUI = true;
    }
    // The tutorial has to be given one definite upgrade, so a mission that accepts any of them
    // uses RecruitingSpeed.
    const UpgradeId tutorialUpgrade =
        config.UpgradingType == UpgradeType::TimesAny ? UpgradeId::RecruitingSpeed : config.UpgradeId;
    PlayerUpgradesPopup* popup = Popup();
    // The two forced kinds differ only in the second argument. Only Highlight connects handlers of
    // its own, and those keep the button's pulse in step with the popup and the player's money.
    switch (config.Tutorial) {
        case TutorialType::ForcedNoClose:
            RequireService(tutorialsManager).StartUpgradeTutorial(tutorialUpgrade, false, nullptr);
            break;
        case TutorialType::Forced:
            RequireService(tutorialsManager).StartUpgradeTutorial(tutorialUpgrade, true, nullptr);
            break;
        case TutorialType::Highlight:
            if (popup) {
                Listen(popup->OnOpened.Connect([this] { TryHideButtonHighlight(); }));
                Listen(popup->OnClosed.Connect([this] { UpdateHighlightVisibility(); }));
            }
            // Any change of currency, up or down, can alter what the player can pay, so the pulse
            // is decided anew. The same change takes the highlight off the rows, which the
            // handlers here put back only when the popup next opens.
            Listen(RequireService(currencyManager).OnCurrencyChanged().Connect([this](CurrencyId, std::uint64_t) {
                UpdateHighlightVisibility();
                TryDehighlightUpgradeItems();
            }));
            // Decides the first state of the pulse, since the signals report only later changes.
            UpdateHighlightVisibility();
            break;
        case TutorialType::None:
            break;
    }
    if (popup) {
        Listen(popup->OnOpened.Connect([this] { TryHighlightUpgradeItems(); }));
        Listen(popup->OnClosed.Connect([this] { TryDehighlightUpgradeItems(); }));
    }
    Listen(upgrades->OnAnyUpgradeLevelUp.Connect([this] {
        if (IsCompleted()) TryDehighlightUpgradeItems();
    }));

    ClearCompletionFlag();
    // Kept apart from the Listen connections so that counting can stop alone. Each signal is one
    // step, whatever the new level is.
    counting = level ? level->OnChanged.Connect([this](std::int32_t) { CountSteps(1); })
                     : upgrades->OnAnyUpgradeLevelUp.Connect([this] { CountSteps(1); });
    co_await UntilCompletionFlag();
    // Upgrades bought after the target is reached, while the popup is still open, must not add
    // steps.
    counting.Disconnect();
    // The popup may be destroyed during the wait, so it is held by a handle; one that is gone ends
    // the wait like a closed one.
    engine::Ref<PlayerUpgradesPopup> open(Popup());
    auto popupOpen = [open] { return open && open->IsOpen(); };
    co_await engine::WaitWhile{popupOpen};
    UndoSetUp();
    InvokeOnCompleted();
}

void UpgradeSkillMission::UndoSetUp() {
    Mission::UndoSetUp();
    // Needed here too, for a mission undone while it is still counting.
    counting.Disconnect();
    if (hidUI) MissionHud::ShowAll(UIFactory());
    hidUI = false;
    // Lets the method run twice, or before any set-up, without changing the button or the rows.
    if (!setUp) return;
    setUp = false;
    TryHideButtonHighlight();
    TryDehighlightUpgradeItems();
}

engine::Transform* UpgradeSkillMission::GetCurrentTarget() {
    // This mission has no place in the world to point at. Asking for its target opens the popup
    // instead, so the call has a visible effect and should not be used as a plain query.
    if (PlayerUpgradesPopup* popup = Popup()) popup->Show();
    return nullptr;
}

void UpgradeSkillMission::SetButtonHighlight(bool shown) {
    // Without the Highlight tutorial the button's animation is left alone, which is why UndoSetUp
    // can call the hide method for every kind of tutorial.
    if (!IsHighlightTutorial()) return;
    HUD* hud = MissionHud::Of(UIFactory());
    HyperCasualButton* button = hud ? hud->PlayerUpgradesButton() : nullptr;
    auto* splash = button ? button->GetComponentInChildren<AttractAnimationSplash>(true) : nullptr;
    if (!splash) return;
    if (shown) splash->StartAnimation();
    else splash->StopAnimation();
}

void UpgradeSkillMission::TryShowButtonHighlight() { SetButtonHighlight(true); }

void UpgradeSkillMission::TryHideButtonHighlight() { SetButtonHighlight(false); }

void UpgradeSkillMission::UpdateHighlightVisibility() {
    PlayerUpgradesPopup* popup = Popup();
    ICurrencyManager* currencies = currencyManager.Get();
    // For TimesAny one affordable upgrade is enough; otherwise it must be the configured one. A
    // currency manager that is gone counts as being unable to pay.
    const bool canPay = currencies && (config.UpgradingType == UpgradeType::TimesAny
                                           ? currencies->CanBuyAnyUpgrade()
                                           : currencies->CanBuyUpgrade(config.UpgradeId));
    // The pulse invites the player to open the popup, so it stops while the popup is open even if
    // the player can pay.
    if ((!popup || !popup->IsOpen()) && canPay) TryShowButtonHighlight();
    else TryHideButtonHighlight();
}

void UpgradeSkillMission::TryHighlightUpgradeItems() {
    PlayerUpgradesPopup* popup = Popup();
    if (!popup) return;
    // Chooses the rows by the same rule as TryDehighlightUpgradeItems; change both together, or a
    // row stays highlighted.
    if (config.UpgradingType == UpgradeType::TimesAny) {
        popup->HighlightAllItems();
    } else if (PlayerUpgradesPopupItem* item = popup->GetItem(config.UpgradeId)) {
        item->ShowHighlight();
    }
}

void UpgradeSkillMission::TryDehighlightUpgradeItems() {
    PlayerUpgradesPopup* popup = Popup();
    if (!popup) return;
    if (config.UpgradingType == UpgradeType::TimesAny) {
        popup->DehighlightAllItems();
    } else if (PlayerUpgradesPopupItem* item = popup->GetItem(config.UpgradeId)) {
        item->HideHighlight();
    }
}

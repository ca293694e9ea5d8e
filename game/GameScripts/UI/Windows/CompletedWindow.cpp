/*
 * Runs the end of a level as a chain of callbacks. Opening starts the multiplier arrow and, when
 * there is a leaderboard, plays it, holds, then fades to the reward page. The claim click stops
 * the arrow, disables the button and counts the reward down, after which a second delay leads to
 * OnRewardReceived. Both delays carry the window as their id, so scheduling one first kills
 * whatever is still pending, and destruction kills the rest.
 */
#include "game/GameScripts/UI/Windows/CompletedWindow.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboard.h"
#include "game/AssetsHyperCasualTemplate/TapOnTime/Scripts/TapOnTimeView.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(CompletedWindow, "CompletedWindow", "UIWindowGroups")
REGISTER_INJECTION(CompletedWindow, void)

void CompletedWindow::Construct(engine::Ref<ICurrencyManager> currencies, engine::Ref<ILevelsGenerator> levels,
                                engine::Ref<IUIFactory> ui) {
    currencyManager = currencies;
    levelsGenerator = levels;
    uiFactory = ui;
}

void CompletedWindow::SetFakeLeaderboard(::FakeLeaderboard* value) { fakeLeaderboard = value; }

void CompletedWindow::SetTapOnTimeView(::TapOnTimeView* value) { tapOnTimeView = value; }

void CompletedWindow::Open() {
    ActivateAllButtons();
    if (tapOnTimeView) tapOnTimeView->PlayArrow();
    UpdateInfo();
    // With no leaderboard there is nothing to fade from, so the reward page appears at once.
    if (!fakeLeaderboard) {
        ShowRewardGroupNow();
        return;
    }
    ShowFakeLeaderboardGroup();
    engine::Ref<CompletedWindow> self(this);
    fakeLeaderboard->Play([self] {
        if (!self) return;
        // If the leaderboard reports its end again during the hold, the earlier delay is dropped
        // and the 1.5 seconds start over, so the reward page is shown once.
        engine::Tweens::Kill(self.Get());
        engine::Tweens::DelayedCall(LeaderboardHold, [self] {
            if (self) self->ShowRewardGroup();
        }, true).SetId(self.Get());
    });
}

void CompletedWindow::UpdateInfo() {
    // The label is tested before the generator is required, so a window without a label never asks
    // for that service.
    if (!levelText) return;
    levelText->SetText(fmt::format("LEVEL {0}", RequireService(levelsGenerator).CurrentLevelNumber()));
}

void CompletedWindow::ActivateAllButtons() {
    if (multiRewardButton) multiRewardButton->Activate();
}

void CompletedWindow::DeactivateAllButtons() {
    if (multiRewardButton) multiRewardButton->Deactivate();
}

void CompletedWindow::Update() {
    // The label follows the arrow only while the button is interactive; otherwise it keeps the
    // last multiplier written. A multiplier of 3 reads "Claim x3".
    if (!tapOnTimeView || !multiRewardButton || !multiRewardButton->IsInteractive()) return;
    if (engine::TextLabel* text = multiRewardButton->Text()) {
        text->SetText(fmt::format("Claim x{0}", tapOnTimeView->GetCurrentMultiplier()));
    }
}

void CompletedWindow::SignEvents() {
    // A second opening replaces the handler instead of adding one.
    RemoveEvents();
    if (!multiRewardButton) return;
    engine::Ref<CompletedWindow> self(this);
    claim = multiRewardButton->OnClickUp.Connect([self] {
        if (self) self->OnMultiRewardButtonClick();
    });
}

void CompletedWindow::RemoveEvents() { claim = {}; }

void CompletedWindow::OnFinishButtonClick() {
    if (tapOnTimeView) tapOnTimeView->StopArrow();
    // Disabling the button before the countdown keeps a second click from starting another one.
    DeactivateAllButtons();
    engine::Ref<CompletedWindow> self(this);
    // Without a reward view the callback runs inside this call, so the delay is already scheduled
    // when OnFinishButtonClicked goes out below.
    PlayRewardAnimations([self] {
        if (!self) return;
        engine::Tweens::Kill(self.Get());
        engine::Tweens::DelayedCall(self->delayAfterRewardReceived, [self] {
            if (self) self->OnRewardReceived.Raise();
        }, true).SetId(self.Get());
    });
    OnFinishButtonClicked.Raise();
}

void CompletedWindow::PlayRewardAnimations(std::function<void()> onComplete) {
    if (!rewardView) {
        onComplete();
        return;
    }
    rewardView->SetText(0, RewardCountDown, std::move(onComplete));
}

void CompletedWindow::OnDestroy() {
    // Pending delays are killed before the base tears down, so none is left running under this
    // window's id.
    engine::Tweens::Kill(this);
    UIWindowGroups::OnDestroy();
}

void CompletedWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindowGroups::VisitFields(v);
    engine::Field(v, "levelText", levelText);
    engine::Field(v, "rewardView", rewardView);
    engine::Field(v, "multiRewardButton", multiRewardButton);
    engine::Field(v, "fakeLeaderboard", fakeLeaderboard);
    engine::Field(v, "tapOnTimeView", tapOnTimeView);
    engine::Field(v, "delayAfterRewardReceived", delayAfterRewardReceived);
}

/*
 * Shows one quest in a popup and passes its button presses to the quests manager. Initialize
 * stores the quest's config and looks up its saved data, then UpdateData redraws texts, reward,
 * progress, target and buttons from those two pointers. Construct has to run before Initialize,
 * since the lookup needs the manager. The saved state picks the visible button and whether the
 * reward pulses; clicks are connected while the popup is enabled.
 */
#include "game/GameScripts/UI/Popups/QuestPopup.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/Quests/CatchCharacterQuestConfig.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

namespace {

constexpr float HighlightScale = 1.05f;
constexpr float HighlightHalfPeriod = 0.5f;

void SetShown(HyperCasualButton* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void QuestPopup::Construct(IConfigsProvider* configs, IQuestsManager* quests) {
    configsProvider = configs;
    questsManager = quests;
}

// Keeps the addresses of the config and of the quest's data, not copies, so both must outlive
// their use here. Data changed later is read at the next UpdateData.
void QuestPopup::Initialize(const QuestConfig& questConfig) {
    config = &questConfig;
    Quest* quest = questsManager ? questsManager->GetQuest(questConfig.Id) : nullptr;
    questData = quest ? &quest->Data() : nullptr;
    // A missing quest is logged but still drawn: texts and reward come from the config, progress
    // counts as 0 and the state as Locked, so neither button shows.
    if (!quest) {
        engine::Log::Error("The quest popup '{}' found no quest {} to show.", Name(), ToString(questConfig.Id));
    }
    UpdateData();
}

void QuestPopup::UpdateData() {
    // The four steps below use config without testing it, so this check guards them when
    // UpdateData is called before Initialize.
    if (!config) return;
    UpdateStaticData();
    UpdateProgressBar();
    UpdateTargetView();
    UpdateButtons();
}

void QuestPopup::UpdateStaticData() {
    if (titleText) titleText->SetText(config->Title);
    if (descriptionText) descriptionText->SetText(config->FullDescription);
    if (!rewardView) return;
    switch (config->RewardType) {
        case QuestConfig::QuestRewardType::Price:
            rewardView->Fill(config->Reward);
            break;
        case QuestConfig::QuestRewardType::None:
            rewardView->Clear();
            break;
        // Without a configs provider the icon stays null and the text is still filled in.
        case QuestConfig::QuestRewardType::CamoSkillUnlock: {
            engine::Sprite* icon = nullptr;
            if (configsProvider) {
                auto& upgrades = *configsProvider->GetConfig<PlayerUpgradesConfig>();
                icon = upgrades.GetConfig(UpgradeId::DisguiseStrength).Icon.Get();
            }
            rewardView->Fill(std::vector<AdaptivePriceView::SpriteAndText>{{icon, "Camo Skill"}});
            break;
        }
    }
}

// Progress is that of the last stage alone. With three stages, the count 3 serves as the stage
// number and back() gives that stage's target; 2 steps of 5 fill the bar to 0.4. A quest without
// stages leaves the bar as it was.
void QuestPopup::UpdateProgressBar() {
    if (!progressBar || config->Stages.empty()) return;
    const auto stage = static_cast<std::int32_t>(config->Stages.size());
    const float target = config->Stages.back().TargetStepsCount;
    const float steps = questData ? questData->GetStageCompletedSteps(stage) : 0.0f;
    // A stage without steps to take counts as done.
    progressBar->UpdateFillNow(target > 0 ? steps / target : 1.0f);
    progressBar->SetText(fmt::format("{0} / {1}", NumberFormat::Float(steps), NumberFormat::Float(target)));
}

// Applies only to configs that are a CatchCharacterQuestConfig; for others the cast gives null and
// the target view is left untouched. The count is the last stage's, as on the progress bar.
void QuestPopup::UpdateTargetView() {
    const auto* catching = dynamic_cast<const CatchCharacterQuestConfig*>(config);
    if (!catching || !targetView || config->Stages.empty()) return;
    engine::Sprite* icon = nullptr;
    if (configsProvider) {
        auto& characters = *configsProvider->GetConfig<CharactersConfig>();
        // An unknown character leaves the icon null, and the count is shown all the same.
        if (CharacterConfig* character = characters.GetConfig(catching->TargetCharacterId).Get()) {
            icon = character->Icon.Get();
        }
    }
    const auto stage = static_cast<std::int32_t>(config->Stages.size());
    const float steps = questData ? questData->GetStageCompletedSteps(stage) : 0.0f;
    const float target = config->Stages.back().TargetStepsCount;
    targetView->Fill(std::vector<AdaptivePriceView::SpriteAndText>{
        {icon, fmt::format("{0}/{1}", NumberFormat::Float(steps), NumberFormat::Float(target))}});
}

Quest::State QuestPopup::SavedState() const { return questData ? questData->GetState() : Quest::State::Locked; }

void QuestPopup::UpdateButtons() {
    const Quest::State state = SavedState();
    // An available or accepted quest whose target cannot be shown fails this test and ends in the
    // last branch, with both buttons hidden.
    if ((state == Quest::State::Available || state == Quest::State::Accepted) && config->IsShowTargetAvailable()) {
        ShowShowTargetButton();
        DehighlightRewardView();
    } else if (state == Quest::State::Completed) {
        ShowClaimButton();
        HighlightRewardView();
    } else {
        HideAllButtons();
    }
}

void QuestPopup::ShowShowTargetButton() {
    SetShown(showTargetButton.Get(), true);
    SetShown(claimButton.Get(), false);
}

void QuestPopup::ShowClaimButton() {
    SetShown(showTargetButton.Get(), false);
    SetShown(claimButton.Get(), true);
}

void QuestPopup::HideAllButtons() {
    SetShown(showTargetButton.Get(), false);
    SetShown(claimButton.Get(), false);
}

// Pulses the reward view from 1 to 1.05 and back, half a period each way, over and over until
// killed. The tween id is built from the view's transform, so DehighlightRewardView and OnDestroy
// can find the pulse without a stored handle.
void QuestPopup::HighlightRewardView() {
    if (rewardHighlight) rewardHighlight->GetGameObject().SetActive(true);
    if (!rewardView) return;
    engine::Transform& view = rewardView->GetTransform();
    // A refresh may land in mid-pulse, at a scale of 1.03 say; starting from 1 again keeps the
    // pulse's range the same.
    view.SetLocalScale(engine::Vector3::One);
    const engine::TweenId id(&view);
    engine::Tweens::Kill(id);
    engine::Tweens::NewSequence()
        .SetId(id)
        .SetUpdate(true)
        .Append(engine::Tweens::DoScale(view, HighlightScale, HighlightHalfPeriod))
        .Append(engine::Tweens::DoScale(view, 1.0f, HighlightHalfPeriod))
        .SetLoops(-1, engine::LoopType::Restart);
}

void QuestPopup::DehighlightRewardView() {
    if (rewardView) engine::Tweens::Kill(engine::TweenId(&rewardView->GetTransform()));
    if (rewardHighlight) rewardHighlight->GetGameObject().SetActive(false);
}

// Reads the highlight image's active flag, so without that image the answer is false even while
// the view pulses.
bool QuestPopup::IsRewardHighlighted() const {
    return rewardHighlight && rewardHighlight->GetGameObject().ActiveSelf();
}

void QuestPopup::ActivateClaimButton() {
    if (claimButton) claimButton->Activate();
}

void QuestPopup::DeactivateClaimButton() {
    if (claimButton) claimButton->Deactivate();
}

engine::Transform* QuestPopup::RewardViewTransform() const {
    return rewardView ? &rewardView->GetTransform() : nullptr;
}

void QuestPopup::OnEnable() {
    engine::Ref<QuestPopup> self(this);
    // Builds a click handler from a member function; the Ref is tested at the click, so a handler
    // that outlives the popup does nothing.
    auto call = [self](void (QuestPopup::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    if (showTargetButton) {
        showTargetClicked = showTargetButton->OnClickUp.Connect(call(&QuestPopup::OnShowTargetButtonClicked));
    }
    if (claimButton) claimClicked = claimButton->OnClickUp.Connect(call(&QuestPopup::ClaimButtonOnClickUp));
    if (HyperCasualButton* close = CloseButton()) {
        closeClicked = close->OnClickUp.Connect(call(&QuestPopup::CloseButtonOnClickUp));
    }
    // A claim turns the button off, so each enabling turns it on again.
    ActivateClaimButton();
}

void QuestPopup::OnDisable() {
    showTargetClicked.Disconnect();
    claimClicked.Disconnect();
    closeClicked.Disconnect();
}

void QuestPopup::OnDestroy() {
    // The pulse writes to the reward view's transform and does not end by itself, so it is stopped
    // before the popup goes.
    if (rewardView) engine::Tweens::Kill(engine::TweenId(&rewardView->GetTransform()));
    UIPopup::OnDestroy();
}

void QuestPopup::OnShowTargetButtonClicked() {
    if (config && questsManager) questsManager->ShowQuestTarget(config->Id);
}

// The button is turned off after one claim, whatever the manager did with it, until
// ActivateClaimButton is called.
void QuestPopup::ClaimButtonOnClickUp() {
    if (config && questsManager) questsManager->GetQuestReward(config->Id);
    DeactivateClaimButton();
}

// Adds to the base popup's own close handler, which does the hiding. A non-null questData also
// means config is set, as Initialize assigns both.
void QuestPopup::CloseButtonOnClickUp() {
    if (!questData || questData->IsQuestTargetShown) return;
    // The mark is kept in the quest's data and set before the state is tested, so closing a
    // completed quest uses it up too, and later closings return above.
    questData->IsQuestTargetShown = true;
    if (questData->GetState() != Quest::State::Completed && questsManager) questsManager->ShowQuestTarget(config->Id);
}

void QuestPopup::VisitFields(engine::FieldVisitor& v) {
    UIPopup::VisitFields(v);
    engine::Field(v, "titleText", titleText);
    engine::Field(v, "descriptionText", descriptionText);
    engine::Field(v, "targetView", targetView);
    engine::Field(v, "rewardView", rewardView);
    engine::Field(v, "rewardHighlight", rewardHighlight);
    engine::Field(v, "progressBar", progressBar);
    engine::Field(v, "showTargetButton", showTargetButton);
    engine::Field(v, "claimButton", claimButton);
}

REGISTER_INJECTION(QuestPopup, void)
ENGINE_REGISTER_TYPE(QuestPopup, "QuestPopup", "UIPopup")

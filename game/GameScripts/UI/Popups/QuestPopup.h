#pragma once
// A quest's texts, target, progress and reward, with a button that shows the target and a claim button. It
// shows the quest it was last initialised with and does not follow the quest's later changes by itself.
// Closing it the first time in a run shows the quest's target, unless the quest is completed.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"

namespace engine {
class Image;
class TextLabel;
class Transform;
}  // namespace engine

class AdaptivePriceView;
class HyperCasualButton;
class IConfigsProvider;
class IQuestsManager;
class ProgressBar;
class QuestConfig;

class QuestPopup : public UIPopup {
public:
    void Initialize(const QuestConfig& questConfig);
    void UpdateData();
    void ActivateClaimButton();
    void DeactivateClaimButton();
    // Where a paid reward's icons fly from; none without a reward view.
    engine::Transform* RewardViewTransform() const;
    const QuestConfig* Config() const { return config; }

    HyperCasualButton* ShowTargetButton() const { return showTargetButton.Get(); }
    HyperCasualButton* ClaimButton() const { return claimButton.Get(); }
    AdaptivePriceView* RewardView() const { return rewardView.Get(); }
    AdaptivePriceView* TargetView() const { return targetView.Get(); }
    ::ProgressBar* ProgressBar() const { return progressBar.Get(); }
    bool IsRewardHighlighted() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, IQuestsManager* quests);

    void UpdateStaticData();
    void UpdateProgressBar();
    void UpdateTargetView();
    void UpdateButtons();
    void ShowShowTargetButton();
    void ShowClaimButton();
    void HideAllButtons();
    void HighlightRewardView();
    void DehighlightRewardView();
    void OnShowTargetButtonClicked();
    void ClaimButtonOnClickUp();
    void CloseButtonOnClickUp();
    Quest::State SavedState() const;

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> descriptionText;
    engine::Ref<AdaptivePriceView> targetView;
    engine::Ref<AdaptivePriceView> rewardView;
    engine::Ref<engine::Image> rewardHighlight;
    engine::Ref<::ProgressBar> progressBar;
    engine::Ref<HyperCasualButton> showTargetButton;
    engine::Ref<HyperCasualButton> claimButton;
    IConfigsProvider* configsProvider = nullptr;
    IQuestsManager* questsManager = nullptr;
    const QuestConfig* config = nullptr;
    Quest::QuestDataNullable* questData = nullptr;
    engine::ScopedConnection showTargetClicked;
    engine::ScopedConnection claimClicked;
    engine::ScopedConnection closeClicked;
};

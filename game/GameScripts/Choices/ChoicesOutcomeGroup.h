#pragma once
// The outcome page of the choices popup: the chosen answer, what follows from it, one reward line per currency
// change of the answer (rebuilt from the line template, which stands outside the lines' container) and its OK
// button.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

class FitToTextSize;
class HyperCasualButton;
class RewardItem;

class ChoicesOutcomeGroup : public engine::Behaviour, public IInjectable {
public:
    void Initialize(const ChoiceConfig::Choice& answer);
    void SpawnOutcomeRewardItems(const PriceOperations& operations);
    // Destroys every line (at the end of the frame), last first.
    void ClearOutcomeRewardItems();
    // The amount is worked out now, from the balances and upgrades of the moment.
    void SpawnRewardItem(const PriceOperations::PriceOperation& operation);
    const std::vector<engine::Ref<RewardItem>>& RewardItems() const { return rewardItems; }
    const ChoiceConfig::Choice* Choice() const { return choice; }
    HyperCasualButton* OkButton() const { return okButton.Get(); }
    // Where the added currencies' icons fly from.
    engine::Vector3 RewardsPosition() const;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<RewardItem> rewardItemTemplate;
    engine::Ref<engine::RectTransform> rewardItemsContainer;
    engine::Ref<engine::TextLabel> chosenRewardText;
    engine::Ref<engine::TextLabel> description;
    engine::Ref<FitToTextSize> descriptionSizeFitter;
    engine::Ref<HyperCasualButton> okButton;
    const ChoiceConfig::Choice* choice = nullptr;
    std::vector<engine::Ref<RewardItem>> rewardItems;
};

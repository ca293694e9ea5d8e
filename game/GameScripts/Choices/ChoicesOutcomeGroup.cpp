/*
 * Fills the outcome page for one chosen answer and rebuilds its reward lines. Initialize sets the
 * texts, then hands the answer's operations to SpawnOutcomeRewardItems, which clears the old lines
 * and makes a new one per operation. The page only displays: it remembers the answer, and
 * ChoicesPopup reads it back through Choice() to apply the changes when OK is pressed.
 */
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Quests/RewardItem.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Common/FitToTextSize.h"

void ChoicesOutcomeGroup::Initialize(const ChoiceConfig::Choice& answer) {
    // The page keeps a pointer into the config entry, not a copy, so the entry must outlive the
    // page's use of it.
    choice = &answer;
    if (chosenRewardText) chosenRewardText->SetText(answer.Description);
    if (description) description->SetText(answer.Outcome);
    // The fitter runs after the new text is set, since it sizes to that text.
    if (descriptionSizeFitter) descriptionSizeFitter->UpdateSize();
    SpawnOutcomeRewardItems(answer.RewardOperations);
}

void ChoicesOutcomeGroup::SpawnOutcomeRewardItems(const PriceOperations& operations) {
    // The page is reused for each answer, so without this the previous answer's lines would stay
    // above the new ones.
    ClearOutcomeRewardItems();
    for (const PriceOperations::PriceOperation& operation : operations.Operations) SpawnRewardItem(operation);
}

void ChoicesOutcomeGroup::ClearOutcomeRewardItems() {
    rewardItems.clear();
    if (!rewardItemsContainer) return;
    const auto& lines = rewardItemsContainer->Children();
    // Destruction waits for the end of the frame, so the child list isn't changed while it is
    // being walked.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) engine::Object::Destroy(&(*it)->GetGameObject());
}

void ChoicesOutcomeGroup::SpawnRewardItem(const PriceOperations::PriceOperation& operation) {
    // When both references are missing, the message names the template.
    if (!rewardItemTemplate || !rewardItemsContainer) {
        engine::Log::Error("The outcome page '{}' has no reward line {} to show {} in.", Name(),
                           rewardItemTemplate ? "container" : "template", ToString(operation.Id()));
        return;
    }
    auto* line = AssetsProvider::Instantiate<RewardItem>(rewardItemTemplate->GetGameObject(),
                                                         InjectionMethod::ObjectHierarchy, rewardItemsContainer.Get());
    if (!line) return;
    // Activated explicitly, so a line cloned from an inactive template still shows.
    line->GetGameObject().SetActive(true);
    // Working the amount out injects the operation's services, so it runs on a copy of the designers' entry.
    PriceOperations::PriceOperation worked = operation;
    line->SetData(operation.Id(), worked.Value(), operation.IsPositive());
    rewardItems.emplace_back(line);
}

// Without a container the icons start from the page's own position.
engine::Vector3 ChoicesOutcomeGroup::RewardsPosition() const {
    return rewardItemsContainer ? rewardItemsContainer->Position() : GetTransform().Position();
}

void ChoicesOutcomeGroup::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "rewardItemTemplate", rewardItemTemplate);
    engine::Field(v, "rewardItemsContainer", rewardItemsContainer);
    engine::Field(v, "chosenRewardText", chosenRewardText);
    engine::Field(v, "description", description);
    engine::Field(v, "descriptionSizeFitter", descriptionSizeFitter);
    engine::Field(v, "okButton", okButton);
}

REGISTER_INJECTION(ChoicesOutcomeGroup, void)
ENGINE_REGISTER_TYPE(ChoicesOutcomeGroup, "ChoicesOutcomeGroup", "Behaviour")

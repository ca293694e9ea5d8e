#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Common/FitToTextSize.h"

void ChoicesOutcomeGroup::Initialize(const ChoiceConfig::Choice& answer) {
    choice = &answer;
    if (chosenRewardText) chosenRewardText->SetText(answer.Description);
    if (description) description->SetText(answer.Outcome);
    if (descriptionSizeFitter) descriptionSizeFitter->UpdateSize();
}

engine::Vector3 ChoicesOutcomeGroup::RewardsPosition() const {
    return rewardItemsContainer ? rewardItemsContainer->Position() : GetTransform().Position();
}

void ChoicesOutcomeGroup::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "rewardItemsContainer", rewardItemsContainer);
    engine::Field(v, "chosenRewardText", chosenRewardText);
    engine::Field(v, "description", description);
    engine::Field(v, "descriptionSizeFitter", descriptionSizeFitter);
    engine::Field(v, "okButton", okButton);
}

REGISTER_INJECTION(ChoicesOutcomeGroup, void)
ENGINE_REGISTER_TYPE(ChoicesOutcomeGroup, "ChoicesOutcomeGroup", "Behaviour")

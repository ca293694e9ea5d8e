#pragma once
// The outcome page of the choices popup: the chosen answer, what follows from it and its OK button. The reward
// lines wait for the quests' reward items; until then the page shows no lines.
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

class ChoicesOutcomeGroup : public engine::Behaviour, public IInjectable {
public:
    void Initialize(const ChoiceConfig::Choice& answer);
    const ChoiceConfig::Choice* Choice() const { return choice; }
    HyperCasualButton* OkButton() const { return okButton.Get(); }
    // Where the added currencies' icons fly from.
    engine::Vector3 RewardsPosition() const;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> rewardItemsContainer;
    engine::Ref<engine::TextLabel> chosenRewardText;
    engine::Ref<engine::TextLabel> description;
    engine::Ref<FitToTextSize> descriptionSizeFitter;
    engine::Ref<HyperCasualButton> okButton;
    const ChoiceConfig::Choice* choice = nullptr;
};

/*
 * Declares the row that ChoicesPopup clones from a template for each answer. The popup calls
 * Initialize after cloning, and the row then keeps a link back to the popup to report the click.
 */
#pragma once
// One answer row of the choices popup: shows the answer and, when its button is pressed, the outcome page.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class TextLabel;
}  // namespace engine

class ChoicesPopup;
class HyperCasualButton;

class ChoicesPopupItem : public engine::Behaviour, public IInjectable {
public:
    void Initialize(ChoicesPopup* owner, const ChoiceConfig::Choice* answer);
    const ChoiceConfig::Choice* GetChoice() const { return choice; }
    HyperCasualButton* Button() const { return button.Get(); }
    // Comes from the row's own serialized field, not from the answer's IsRV.
    bool IsRV() const { return isRV; }

    void OnDestroy() override { onClick.Disconnect(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::TextLabel> description;
    engine::Ref<HyperCasualButton> button;
    bool isRV = false;
    // Borrowed from the event's config, which must outlive the row; null until Initialize.
    const ChoiceConfig::Choice* choice = nullptr;
    engine::Ref<ChoicesPopup> popup;
    engine::ScopedConnection onClick;
};

#pragma once
// A plain button: a click on it (press and release over it, not taken by a drag) calls its listeners while it
// is interactable and the canvas groups above it allow interaction.
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
public:
    Event<> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    // Clicks as a pointer would (for bots and keyboard use); nothing when not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool interactable = true;
};

}  // namespace engine

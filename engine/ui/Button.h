#pragma once
// A plain button: a click on it (press and release over it, not taken by a drag) calls its listeners while it
// is interactable and the canvas groups above it allow interaction.
//
// Its document may also list click calls, each a behaviour of the same document and the name of one of that
// behaviour's named operations (TypeRegistry::RegisterOperation); a click runs them in list order, then the
// listeners. A call whose operation the target's type does not have, or that has no target, fails the load.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
public:
    struct ClickCall {
        Ref<Behaviour> target;
        std::string operation;

        void VisitFields(FieldVisitor& v);
    };

    Event<> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    const std::vector<ClickCall>& ClickCalls() const { return clickCalls; }

    // Clicks as a pointer would (for bots and keyboard use); nothing when not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool interactable = true;
    std::vector<ClickCall> clickCalls;
};

}  // namespace engine

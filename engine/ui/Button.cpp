#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::Press() {
    if (!IsInteractable()) return;
    OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "interactable", interactable);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Button, "Button", "Behaviour")

/*
 * Runs a button's clicks and checks its click list on loading. A left click goes through Press,
 * which tests that the button may be used, invokes the listed operations by name, then raises
 * OnClick.
 */
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::ClickCall::VisitFields(FieldVisitor& v) {
    Field(v, "target", target);
    Field(v, "operation", operation);
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::Press() {
    if (!IsInteractable()) return;
    // Tells after the loop whether the button still exists: OnClick is a member and must not be
    // touched once a call has destroyed its owner.
    Ref<Button> self(this);
    // A copy: a call may change the button (or destroy it) while the list is run.
    const std::vector<ClickCall> calls = clickCalls;
    for (const ClickCall& call : calls) {
        // The target is looked up just before its call, since an earlier call may have destroyed
        // it; a missing one is skipped.
        if (Behaviour* target = call.target.Get()) TypeRegistry::Invoke(*target, call.operation);
    }
    if (self) OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "interactable", interactable);
    Field(v, "clickCalls", clickCalls);
    // Only loading validates the list; writing stops here.
    if (!v.IsReading()) return;
    for (const ClickCall& call : clickCalls) {
        const Behaviour* target = call.target.Get();
        if (!target) {
            v.Invalid("clickCalls", fmt::format("the call of '{}' has no target", call.operation));
        } else if (!TypeRegistry::HasOperation(*target, call.operation)) {
            const TypeInfo* type = TypeRegistry::Of(*target);
            v.Invalid("clickCalls", fmt::format("'{}' is not an operation of {}", call.operation,
                                                type ? type->name : std::string("its target")));
        }
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Button, "Button", "Behaviour")

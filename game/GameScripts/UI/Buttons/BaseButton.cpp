/*
 * Turns pointer callbacks into the button's hooks and events. A press resets the flags, an exit or
 * a drag changes them, and the release reads them to choose a click, an inactive release or a
 * failed one. Drags are also passed on to the parent scroll view while it is active.
 */
#include "game/GameScripts/UI/Buttons/BaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void BaseButton::TryInitialize() {
    if (isInitialized) return;
    // Set before the hook, because InitializeInteractivity leads to ToInteractive or
    // ToNonInteractive, which call back here and would otherwise recurse without end.
    isInitialized = true;
    OnInitialize();
}

void BaseButton::InitializeInteractivity() {
    // The flag is flipped first so that an override acting only on a change still sees one and
    // applies the look.
    if (isInteractive) {
        isInteractive = false;
        ToInteractive();
    } else {
        isInteractive = true;
        ToNonInteractive();
    }
}

void BaseButton::ToInteractive() {
    TryInitialize();
    isInteractive = true;
    OnIntractabilityChanged.Raise(true);
}

void BaseButton::ToNonInteractive() {
    TryInitialize();
    isInteractive = false;
    OnIntractabilityChanged.Raise(false);
}

void BaseButton::SetScrollRect(engine::ScrollRect* scrollRect) {
    parentScrollRect = engine::Ref<engine::ScrollRect>(scrollRect);
}

void BaseButton::InvokeUpEvent() {
    isClicked = true;
    OnClickUp.Raise();
}

void BaseButton::PointerDown() {
    // Reset on an inactive button too, since PointerUp needs isHovered to report the inactive
    // release.
    isHovered = true;
    isDragged = false;
    isClicked = false;
    if (!isInteractive) return;
    Down();
    OnClickDown.Raise();
}

void BaseButton::PointerUp() {
    // Once the pointer has left, coming back does not help: isHovered stays false until the next
    // press.
    if (!isHovered || isDragged) {
        FailedUp();
        return;
    }
    if (isInteractive) {
        Up();
        InvokeUpEvent();
    } else {
        OnClickUpInactive.Raise();
    }
}

void BaseButton::OnPointerDown(engine::PointerEventData&) { PointerDown(); }
void BaseButton::OnPointerUp(engine::PointerEventData&) { PointerUp(); }
void BaseButton::OnPointerExit(engine::PointerEventData&) { isHovered = false; }

engine::ScrollRect* BaseButton::ActiveScrollRect() const {
    return parentScrollRect && parentScrollRect->GetGameObject().ActiveInHierarchy() ? parentScrollRect.Get()
                                                                                      : nullptr;
}

void BaseButton::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = ActiveScrollRect()) scroll->OnBeginDrag(eventData);
}

void BaseButton::OnDrag(engine::PointerEventData& eventData) {
    // With dragCheck off a drag does not spoil the click, yet the scroll view still receives it.
    if (dragCheck) isDragged = true;
    if (engine::ScrollRect* scroll = ActiveScrollRect()) scroll->OnDrag(eventData);
}

void BaseButton::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = ActiveScrollRect()) scroll->OnEndDrag(eventData);
}

void BaseButton::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "parentScrollRect", parentScrollRect);
    engine::Field(v, "isInteractive", isInteractive);
    engine::Field(v, "dragCheck", dragCheck);
}

ENGINE_REGISTER_TYPE(BaseButton, "BaseButton", "Behaviour")

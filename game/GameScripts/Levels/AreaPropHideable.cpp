/*
 * Switches the prop's whole object on or off, each state hiding just the hide type that matches
 * it.
 */
#include "game/GameScripts/Levels/AreaPropHideable.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

void AreaPropHideable::SetLocked() { GetGameObject().SetActive(hideType != HideType::HideWhenLocked); }

void AreaPropHideable::SetUnlocked() { GetGameObject().SetActive(hideType != HideType::HideWhenUnlocked); }

// Captured counts as unlocked, so a HideWhenUnlocked prop stays hidden.
void AreaPropHideable::SetCaptured() { SetUnlocked(); }

void AreaPropHideable::VisitFields(engine::FieldVisitor& v) {
    AreaProp::VisitFields(v);
    engine::Field(v, "hideType", hideType);
}

ENGINE_REGISTER_TYPE(AreaPropHideable, "AreaPropHideable", "AreaProp")

/*
 * Adds the icon reference to the serialized fields of the base button, which supplies all the
 * other behaviour.
 */
#include "game/GameScripts/UI/Buttons/SettingsCasualButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"

void SettingsCasualButton::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "iconField", iconField);
}

ENGINE_REGISTER_TYPE(SettingsCasualButton, "SettingsCasualButton", "HyperCasualButton")

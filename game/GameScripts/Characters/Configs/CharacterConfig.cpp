/*
 * Adds the icon and the template to the fields that DataAsset visits, after the base's own.
 */
#include "game/GameScripts/Characters/Configs/CharacterConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CharacterConfig, "CharacterConfig", "")

void CharacterConfig::VisitFields(engine::FieldVisitor& v) {
    DataAsset::VisitFields(v);
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "Template", Template);
}

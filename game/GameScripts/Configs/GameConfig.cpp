/*
 * Hands each asset reference to a field visitor under its member's name, in declaration order, and
 * registers the type.
 */
#include "game/GameScripts/Configs/GameConfig.h"

#include "engine/data/TypeRegistry.h"

void GameConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "City", City);
    engine::Field(v, "TutorialMask", TutorialMask);
    engine::Field(v, "TutorialTap", TutorialTap);
    engine::Field(v, "IntroSceneUI", IntroSceneUI);
    engine::Field(v, "CamoTutorialPopup", CamoTutorialPopup);
}

ENGINE_REGISTER_TYPE(GameConfig, "GameConfig", "")

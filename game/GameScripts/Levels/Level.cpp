/*
 * Registers the level for injection and as a Behaviour type, and visits the base fields before its
 * spawn point.
 */
#include "game/GameScripts/Levels/Level.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

void Level::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "spawnPoint", spawnPoint);
}

REGISTER_INJECTION(Level, void)
ENGINE_REGISTER_TYPE(Level, "Level", "Behaviour")

/*
 * Registers the handler and binds OnHit to its operation name during static initialisation, so
 * that it can be called by name.
 */
#include "game/GameScripts/Characters/Modules/CharacterAnimationsHandler.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CharacterAnimationsHandler, "CharacterAnimationsHandler", "Behaviour")

namespace {
// The comma expression only gives the constant a value.
const bool onHitRegistered = (engine::TypeRegistry::RegisterOperation<CharacterAnimationsHandler>(
                                  "CharacterAnimationsHandler", "OnHit", &CharacterAnimationsHandler::OnHit),
                              true);
}  // namespace

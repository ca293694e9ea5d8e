#pragma once
// Plays an effect of the service where a component stands when the effect is ready (at once for a cached one),
// raised by an offset. A failed request is logged with the operation that made it; a component gone by then
// plays nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Effects/EffectsId.h"

class IEffectsFactory;

void PlayEffectAt(IEffectsFactory* effects, EffectsId id, const engine::Component& where, engine::Vector3 offset,
                  std::string operation);

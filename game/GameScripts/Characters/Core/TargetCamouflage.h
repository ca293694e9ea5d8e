#pragma once
// Whether a chased or fled target hides under its camouflage: only the player's own camouflage counts.
#include "game/GameScripts/Characters/Core/Player.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"

struct TargetCamouflage {
    static bool IsCamouflaged(const Character* target) {
        const auto* player = dynamic_cast<const Player*>(target);
        const CharacterCamouflage* camouflage = player ? player->Camouflage() : nullptr;
        return camouflage && camouflage->IsCamouflaged();
    }
};

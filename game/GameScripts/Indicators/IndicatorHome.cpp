/*
 * Aims the indicator at the city's base and settles its pulse. The base may not exist yet when
 * Start makes the first attempt, so Update tries again each frame until TryTargetBase succeeds,
 * and only then runs the inherited step. That step calls OnUpdate, which weighs the forced flag
 * and the backpack anew.
 */
#include "game/GameScripts/Indicators/IndicatorHome.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

bool IndicatorHome::TryTargetBase() {
    ::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    TownHall* base = map ? map->Base() : nullptr;
    if (!base) {
        // Update can come here every frame, so the flag limits this to one warning for each
        // indicator.
        if (!warnedNoBase) engine::Log::Warning("The home indicator '{}' finds no base to point at yet.", Name());
        warnedNoBase = true;
        return false;
    }
    SetTarget(&base->GetTransform());
    return true;
}

void IndicatorHome::Update() {
    if (!Target() && !TryTargetBase()) return;
    Indicator::Update();
}

void IndicatorHome::OnUpdate() {
    const ::Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    const Backpack* backpack = spy ? spy->Backpack() : nullptr;
    const bool full = backpack && !backpack->IsLowestCharacterWeightFits();
    if (isAttractAnimationForced || full) TryStartAttractAnimation();
    else TryStopAttractAnimation();
}

void IndicatorHome::ForceAttractAnimation() {
    isAttractAnimationForced = true;
    TryStartAttractAnimation();
}

void IndicatorHome::DisableForceAttractAnimation() {
    // If the backpack is still full, OnUpdate starts the pulse again in the next frame that has a
    // target.
    isAttractAnimationForced = false;
    TryStopAttractAnimation();
}

REGISTER_INJECTION(IndicatorHome, void)
ENGINE_REGISTER_TYPE(IndicatorHome, "IndicatorHome", "Indicator")

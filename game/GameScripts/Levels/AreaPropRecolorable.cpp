/*
 * Swaps the renderer's shared material as the region's state changes. Both swaps go through
 * Initialize, which records the original material before the first one replaces it.
 */
#include "game/GameScripts/Levels/AreaPropRecolorable.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"

engine::Renderer& AreaPropRecolorable::Initialize() {
    engine::Renderer* renderer = meshRenderer.Get();
    if (!renderer) {
        throw engine::NullReferenceException("AreaPropRecolorable '" + GetGameObject().Name() + "' has no renderer.");
    }
    // Recorded once only: after SetLocked the renderer wears the locked material, and taking it
    // again would lose the original that SetUnlocked puts back.
    if (!isInitialized) {
        initialMaterial = renderer->SharedMaterial();
        isInitialized = true;
    }
    return *renderer;
}

void AreaPropRecolorable::SetLocked() { Initialize().SetSharedMaterial(lockedMaterial.Get()); }

void AreaPropRecolorable::SetUnlocked() { Initialize().SetSharedMaterial(initialMaterial.Get()); }

void AreaPropRecolorable::SetCaptured() { SetUnlocked(); }

void AreaPropRecolorable::VisitFields(engine::FieldVisitor& v) {
    AreaProp::VisitFields(v);
    engine::Field(v, "meshRenderer", meshRenderer);
    engine::Field(v, "lockedMaterial", lockedMaterial);
}

ENGINE_REGISTER_TYPE(AreaPropRecolorable, "AreaPropRecolorable", "AreaProp")

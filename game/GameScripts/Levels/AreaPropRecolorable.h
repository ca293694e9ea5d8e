#pragma once
// A prop that wears the locked material while its region is locked and its own otherwise.
#include "engine/assets/AssetLink.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Levels/AreaProp.h"

class AreaPropRecolorable : public AreaProp {
public:
    void SetRenderer(engine::Renderer* value) { meshRenderer = value; }
    void SetLockedMaterial(engine::Material* value) { lockedMaterial.asset = value; }

    void SetLocked() override;
    void SetUnlocked() override;
    void SetCaptured() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The renderer's own material, taken at first use; none without a renderer, which raises the
    // null-reference error naming the prop.
    engine::Renderer& Initialize();

    engine::Ref<engine::Renderer> meshRenderer;
    engine::AssetLink<engine::Material> lockedMaterial;
    engine::Ref<engine::Material> initialMaterial;
    bool isInitialized = false;
};

#pragma once
// The exclamation or question mark above a giver: drawn in the active material with its attention animation
// playing, or in the inactive one standing still.
#include "engine/assets/AssetLink.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/GameScripts/Common/ObjectShower.h"

namespace engine {
class Renderer;
}

class AttractAnimation;

class QuestMark : public ObjectShower {
public:
    void Initialize() override;
    void MakeActive();
    void MakeInactive();
    void SetParts(engine::Renderer* renderer, engine::Material* active, engine::Material* inactive);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetLook(engine::Material* material, bool animated);

    engine::Ref<engine::Renderer> meshRenderer;
    engine::AssetLink<engine::Material> activeMarksMaterial;
    engine::AssetLink<engine::Material> inactiveMarksMaterial;
    engine::Ref<AttractAnimation> markAttractAnimation;
};

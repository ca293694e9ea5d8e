#pragma once
// The exclamation or question mark above a giver: drawn in the active material with its attention animation
// playing, or in the inactive one standing still.
#include "engine/core/Ref.h"
#include "game/GameScripts/Common/ObjectShower.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class AttractAnimation;

class QuestMark : public ObjectShower {
public:
    void Initialize() override;
    void MakeActive();
    void MakeInactive();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetLook(engine::Material* material, bool animated);

    engine::Ref<engine::Renderer> meshRenderer;
    engine::Ref<engine::Material> activeMarksMaterial;
    engine::Ref<engine::Material> inactiveMarksMaterial;
    engine::Ref<AttractAnimation> markAttractAnimation;
};

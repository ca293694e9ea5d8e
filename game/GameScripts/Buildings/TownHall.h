#pragma once
// The base: the gang walks into it, and its model pulses with an effect at each delivery.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameScripts/Buildings/Building.h"

class TownHall : public Building {
public:
    // A pulse called during a pulse restarts from the current scale.
    void PlayPopup() override;
    // The sphere trigger's radius; 0 without one.
    float Radius() const;

    engine::Transform* Model() const { return model.Get(); }
    void SetModel(engine::Transform* value) { model = value; }
    void SetEffect(engine::ParticleSystem* value) { effect = value; }
    void SetRadiusCollider(engine::SphereCollider* value) { radiusCollider = value; }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::SphereCollider> radiusCollider;
    std::int32_t tweenId = 0;
    engine::Vector3 initialScale = engine::Vector3::One;
};

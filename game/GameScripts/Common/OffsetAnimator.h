#pragma once
// Scrolls the texture of its renderer's own material by a speed in texture units per second of scaled time.
#include "engine/core/Behaviour.h"
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

class OffsetAnimator : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector2 Speed() const { return speed; }
    void SetSpeed(engine::Vector2 value) { speed = value; }
    engine::Material* GetMaterial() const { return material.Get(); }

private:
    engine::Vector2 speed;
    engine::Ref<engine::Material> material;
    // A designer's label; the behaviour does not read it.
    std::string id;
};

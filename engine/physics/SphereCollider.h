#pragma once
// A sphere around the centre; its radius grows with the largest axis of its object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;

    float Radius() const { return radius; }
    void SetRadius(float value);

    void VisitFields(FieldVisitor& v) override;

protected:
    Footprint ComputeFootprint(const Matrix4x4& localToWorld) const override;

private:
    float radius = 0.5f;
};

}  // namespace engine

#pragma once
// An upright cylinder around the centre (a capsule stood on end). Its radius follows the object's x scale and
// its height the y scale; a height below the diameter is taken as the diameter.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);

    void VisitFields(FieldVisitor& v) override;

protected:
    Footprint ComputeFootprint(const Matrix4x4& localToWorld) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
};

}  // namespace engine

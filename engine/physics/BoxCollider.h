#pragma once
// A box of the given size around the centre, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);

    void VisitFields(FieldVisitor& v) override;

protected:
    Footprint ComputeFootprint(const Matrix4x4& localToWorld) const override;

private:
    Vector3 size = Vector3::One;
};

}  // namespace engine

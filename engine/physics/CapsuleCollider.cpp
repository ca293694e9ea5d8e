/*
 * Reduces a capsule to a ground circle with a bottom and a top, and reports each new radius or
 * height through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"

ENGINE_REGISTER_TYPE(engine::CapsuleCollider, "CapsuleCollider", "Collider")

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    VisitVolumeFields(v);
    Field(v, "radius", radius);
    Field(v, "height", height);
}

Footprint CapsuleCollider::ComputeFootprint(const Matrix4x4& m) const {
    Vector3 c = m.MultiplyPoint3x4(Center());
    Vector3 scale = m.LossyScale();
    float r = Math::Abs(radius) * Math::Abs(scale.x);
    // With radius 0.5, height 2 and scale (2, 0.25, 1), r is 1 and the scaled half height 0.25, so
    // 1 is used.
    float halfHeight = Math::Max(Math::Abs(height) * Math::Abs(scale.y) * 0.5f, r);
    return Footprint::Circle(Flat(c), r, c.y - halfHeight, c.y + halfHeight);
}

}  // namespace engine

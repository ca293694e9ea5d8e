/*
 * Reduces a sphere under its object's matrix to a flat circle with a height range, and saves its
 * radius beside the base collider's fields.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"

ENGINE_REGISTER_TYPE(engine::SphereCollider, "SphereCollider", "Collider")

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    VisitVolumeFields(v);
    Field(v, "radius", radius);
}

Footprint SphereCollider::ComputeFootprint(const Matrix4x4& m) const {
    Vector3 c = m.MultiplyPoint3x4(Center());
    Vector3 scale = m.LossyScale();
    // Absolute values make mirrored scales count by size: radius 0.5 under scale (1, -3, 2) gives
    // 1.5.
    float r = Math::Abs(radius) * Math::Max({Math::Abs(scale.x), Math::Abs(scale.y), Math::Abs(scale.z)});
    return Footprint::Circle(Flat(c), r, c.y - r, c.y + r);
}

}  // namespace engine

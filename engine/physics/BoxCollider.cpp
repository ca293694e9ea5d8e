/*
 * Gives a box collider its footprint from the object's matrix, the centre and the size. SetSize
 * stores the value before ShapeChanged, so a recomputed footprint uses it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::BoxCollider, "BoxCollider", "Collider")

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    VisitVolumeFields(v);
    Field(v, "size", size);
}

Footprint BoxCollider::ComputeFootprint(const Matrix4x4& m) const { return Footprint::Box(m, Center(), size); }

}  // namespace engine

/*
 * Visits the composer's distance and damping after the base component's fields.
 */
#include "engine/rig/PositionComposer.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::PositionComposer, "PositionComposer", "Component")

namespace engine {

void PositionComposer::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Field(v, "cameraDistance", cameraDistance);
    Field(v, "damping", damping);
    // Reading bypasses the setter, so a negative stored damping becomes 0 here.
    if (v.IsReading()) SetDamping(damping);
}

}  // namespace engine

/*
 * Registers the stencil mask type and visits its one setting after the base behaviour's fields.
 */
#include "engine/ui/Mask.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Mask, "Mask", "Behaviour")

namespace engine {

void Mask::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "showMaskGraphic", showMaskGraphic);
}

}  // namespace engine

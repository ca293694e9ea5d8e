/*
 * Boxes a line by its points and passes its fields to a visitor after the base class's own.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::LineRenderer, "LineRenderer", "Renderer")

namespace engine {

Bounds LineRenderer::LocalBounds() const {
    if (positions.empty()) return Bounds(Vector3::Zero, Vector3::Zero);
    const Transform& t = GetTransform();
    // Points go into local space because GetBounds applies the object's matrix afterwards.
    // Starting at the first point keeps the origin out of the box.
    Bounds b(t.InverseTransformPoint(positions.front()), Vector3::Zero);
    for (const Vector3& p : positions) b.Encapsulate(t.InverseTransformPoint(p));
    b.Expand(width);
    return b;
}

void LineRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "colorGradient", colorGradient);
    Field(v, "positions", positions);
    Field(v, "width", width);
}

}  // namespace engine

/*
 * Visits the trail's gradient, lifetime and width after the base renderer's fields, storing them
 * exactly as given, without range checks.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::TrailRenderer, "TrailRenderer", "Renderer")

namespace engine {

void TrailRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "colorGradient", colorGradient);
    Field(v, "time", time);
    Field(v, "width", width);
}

}  // namespace engine

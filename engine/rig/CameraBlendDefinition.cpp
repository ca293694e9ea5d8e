/*
 * Turns blend progress into the new camera's weight and visits the blend's settings.
 */
#include "engine/rig/CameraBlendDefinition.h"

#include "engine/math/Math.h"

namespace engine {

float CameraBlendDefinition::Weight(float progress) const {
    float t = Math::Clamp01(progress);
    switch (style) {
        case Style::Cut: return 1;
        case Style::Linear: return t;
        // Zero slope at both ends; progress 0.25 gives 0.0625 * 2.5 = 0.15625.
        case Style::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

void CameraBlendDefinition::VisitFields(FieldVisitor& v) {
    Field(v, "style", style);
    Field(v, "time", time);
}

}  // namespace engine

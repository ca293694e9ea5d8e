/*
 * Turns a screen size in pixels into the factor by which Canvas divides to get its size in canvas
 * units. The factor is either a stored constant or worked out on each call from the reference
 * resolution and the match value, so a changed setting counts from the next call.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    if (!(value.x > 0.0f) || !(value.y > 0.0f)) {
        Log::Warning("CanvasScaler on '{}': reference resolution {} refused; it stays {}", Name(), value.ToString(),
                     referenceResolution.ToString());
        return;
    }
    referenceResolution = value;
}

void CanvasScaler::SetMatchWidthOrHeight(float value) { matchWidthOrHeight = Math::Clamp01(value); }

void CanvasScaler::SetConstantScaleFactor(float value) {
    if (!(value > 0.0f)) {
        Log::Warning("CanvasScaler on '{}': scale factor {} refused; it stays {}", Name(), value, constantScaleFactor);
        return;
    }
    constantScaleFactor = value;
}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    // A screen side of zero would give a logarithm of minus infinity and could lead to a factor of
    // 0, by which Canvas would divide.
    if (screenWidth <= 0 || screenHeight <= 0 || !(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
        return 1.0f;
    }
    float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // Blending logarithms gives a geometric mean. A 2160 x 1920 screen against 1080 x 1920 has
    // logarithms 1 and 0; at match 0.5 the result is 2^0.5, about 1.41, where a plain average
    // would give 1.5.
    float weighted = Math::LerpUnclamped(logWidth, logHeight, Math::Clamp01(matchWidthOrHeight));
    return std::exp2(weighted);
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "uiScaleMode", scaleMode);
    Field(v, "referenceResolution", referenceResolution);
    Field(v, "matchWidthOrHeight", matchWidthOrHeight);
    Field(v, "scaleFactor", constantScaleFactor);
    if (v.IsReading()) {
        if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
            // One bad component replaces both, so the pair keeps a sensible aspect.
            referenceResolution = {1080.0f, 1920.0f};
            v.Invalid("referenceResolution", "each component must be above zero");
        }
        matchWidthOrHeight = Math::Clamp01(matchWidthOrHeight);
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::CanvasScaler, "CanvasScaler", "Behaviour")

#pragma once
// How the brain moves from one virtual camera to the next: at once, or over a time with a linear or an
// ease in-out progress.
#include <cstdint>

#include "engine/data/FieldVisitor.h"

namespace engine {

struct CameraBlendDefinition {
    enum class Style { Cut = 0, Linear = 1, EaseInOut = 2 };

    Style style = Style::EaseInOut;
    float time = 2;

    // A cut, or a blend of no time, switches at once.
    bool IsCut() const { return style == Style::Cut || !(time > 0); }
    // The weight of the new camera at a progress of 0..1 (clamped).
    float Weight(float progress) const;

    void VisitFields(FieldVisitor& v);
};

template <>
struct EnumTraits<CameraBlendDefinition::Style> : EnumRange<0, 2> {};

}  // namespace engine

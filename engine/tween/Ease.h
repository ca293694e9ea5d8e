#pragma once
// The named eases of tweens. The numbers are stored in documents, so they never change; Unset stands for the
// default ease (out-quad).
#include <cstdint>

#include "engine/data/FieldVisitor.h"

namespace engine {

enum class Ease : std::int32_t {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <>
struct EnumTraits<Ease> {
    static bool IsValid(std::int64_t value) {
        return value >= static_cast<std::int64_t>(Ease::Unset) && value <= static_cast<std::int64_t>(Ease::InOutBounce);
    }
};

}  // namespace engine

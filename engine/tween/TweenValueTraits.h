#pragma once
// How a tween moves between two values of a type. Floats, vectors and colours blend linearly; quaternions
// turn along the arc. The end is given back exactly at the end of a loop, whatever the rounding.
#include "engine/math/Quaternion.h"

namespace engine {

template <class T>
struct TweenValueTraits {
    static T Add(const T& a, const T& b) { return a + b; }
    // `loop` counts the finished loops of an incremental tween, which carries on by whole changes.
    static T Interpolate(const T& start, const T& end, float t, int loop) {
        if (loop == 0) return t == 1.0f ? end : start + (end - start) * t;
        return start + (end - start) * (t + static_cast<float>(loop));
    }
};

template <>
struct TweenValueTraits<Quaternion> {
    // A relative end is a turn applied after the start.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    // Turns do not add up across loops: an incremental quaternion tween restarts.
    static Quaternion Interpolate(const Quaternion& start, const Quaternion& end, float t, int /*loop*/) {
        return t == 1.0f ? end : Quaternion::SlerpUnclamped(start, end, t);
    }
};

}  // namespace engine

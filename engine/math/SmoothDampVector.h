#pragma once
// The vector form of Math::SmoothDamp, shared by Vector2 and Vector3: the speed limit applies to the
// vector's length, not to each component, so a diagonal move is as fast as a straight one.
#include "engine/math/Math.h"

namespace engine::detail {

template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Math::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    V goal = target;
    target = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (V::Dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = V::Zero;
    }
    return output;
}

}  // namespace engine::detail

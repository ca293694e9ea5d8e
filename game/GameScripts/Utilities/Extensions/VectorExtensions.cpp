/*
 * Rounds a direction's angle from forward to a multiple of a step, which must be positive; a zero
 * vector counts as angle 0 and stays zero.
 */
#include "game/GameScripts/Utilities/Extensions/VectorExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

Vector3 VectorExtensions::SnapDirectionOnXZ(const Vector3& v, float snapAngle) {
    const Vector3 forward = Vector3::Forward;
    float lengths = std::sqrt(v.SqrMagnitude() * forward.SqrMagnitude());
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        float cos = std::clamp(Vector3::Dot(v, forward) / lengths, -1.0f, 1.0f);
        angle = std::acos(cos) * engine::Math::Rad2Deg;
    }
    float length = v.Magnitude();
    if (angle < snapAngle * 0.5f) return forward * length;
    if (angle > 180.0f - snapAngle * 0.5f) return Vector3::Back * length;
    float steps = engine::Math::Round(angle / snapAngle);
    Vector3 axis = Vector3::Cross(forward, v).Normalized();
    // A positive turn about this axis leads away from forward: with a 45 degree step, 50 degrees
    // rounds to one step and is turned by -5.
    return engine::Quaternion::AngleAxis(steps * snapAngle - angle, axis) * v;
}

#pragma once
// Reshaping vectors: one component replaced or moved, planes picked out, and directions snapped on the ground.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class VectorExtensions {
public:
    static engine::Vector3 SetX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 AddX(const engine::Vector3& v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vector3 AddY(const engine::Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vector3 AddZ(const engine::Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
    static engine::Vector2 AddX(engine::Vector2 v, float x) { return {v.x + x, v.y}; }
    static engine::Vector2 AddY(engine::Vector2 v, float y) { return {v.x, v.y + y}; }
    static engine::Vector2 ToVector2XY(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector2 ToVector2XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector2 ToVector2YZ(const engine::Vector3& v) { return {v.y, v.z}; }
    static engine::Vector3 ToVector3XZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector3 ToVector3(engine::Vector2 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 To0YZ(const engine::Vector3& v) { return {0.0f, v.y, v.z}; }
    static engine::Vector3 Divide(const engine::Vector3& v, const engine::Vector3& by) {
        return {v.x / by.x, v.y / by.y, v.z / by.z};
    }
    static engine::Vector3 Invert(const engine::Vector3& v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
    // The y of base x target: positive when target lies clockwise of base seen from above.
    static float FindInWhichSideVectorIs(const engine::Vector3& base, const engine::Vector3& target) {
        return base.z * target.x - base.x * target.z;
    }
    // Turns v about the vertical so that its angle to forward is a multiple of snapAngle (halves to even),
    // keeping its length; within half a step of forward or back it becomes forward or back.
    static engine::Vector3 SnapDirectionOnXZ(const engine::Vector3& v, float snapAngle);
};

/*
 * Supplies a random sign, points on or around a circle, and scattered points that keep their
 * distance from each other. Randomness comes from the shared engine::Random, so the order of draws
 * affects what later calls receive.
 */
#include "game/GameScripts/Utilities/Extensions/RandomExtensions.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr int PointAttempts = 100;

}  // namespace

int RandomExtensions::RandomInvert() { return engine::Random::Value() < 0.5f ? -1 : 1; }

engine::Vector2 RandomExtensions::GetRandomPointOnCircle(engine::Vector2 center, float radius, float angle) {
    float a = angle * engine::Math::Deg2Rad;
    return center + engine::Vector2(std::cos(a), std::sin(a)) * radius;
}

engine::Vector3 RandomExtensions::RandomAround(const engine::Vector3& center, float minDist, float maxDist) {
    float angle = engine::Random::Range(0.0f, 360.0f);
    // Turning Up about Forward keeps the direction in the x-y plane.
    engine::Vector3 direction = engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward) * engine::Vector3::Up;
    // The distance is uniform, not the area, so points lie denser towards the inner radius.
    float distance = engine::Random::Range(minDist, maxDist);
    return center + direction * distance;
}

std::vector<engine::Vector3> RandomExtensions::GenerateNonOverlappingPoints(int minPointsCount,
                                                                            engine::Vector2 localBoundX,
                                                                            engine::Vector2 localBoundZ,
                                                                            float minRadius) {
    std::vector<engine::Vector3> points;
    // Rejected candidates use up attempts too, which ends the loop when the bounds cannot hold the
    // requested count.
    for (int attempt = 0; attempt < PointAttempts && static_cast<int>(points.size()) < minPointsCount; ++attempt) {
        float x = engine::Random::Range(localBoundX.x, localBoundX.y);
        float z = engine::Random::Range(localBoundZ.x, localBoundZ.y);
        engine::Vector3 candidate(x, 0.0f, z);
        bool apart = true;
        for (const engine::Vector3& kept : points) {
            // Treats points as discs of minRadius: with 1.5, centres closer than 3 are rejected,
            // and exactly 3 is accepted.
            if (engine::Vector3::Distance(candidate, kept) < 2.0f * minRadius) {
                apart = false;
                break;
            }
        }
        if (apart) points.push_back(candidate);
    }
    return points;
}

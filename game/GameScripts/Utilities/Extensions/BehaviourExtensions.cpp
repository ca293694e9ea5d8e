/*
 * Spaces clones evenly on a circle in the horizontal XZ plane and returns them in the order they
 * were made.
 */
#include "game/GameScripts/Utilities/Extensions/BehaviourExtensions.h"

#include <cmath>

#include "engine/data/Cloning.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"

std::vector<engine::GameObject*> BehaviourExtensions::InstantiateAroundPoint(const engine::GameObject& original,
                                                                             const engine::Vector3& origin,
                                                                             float radius, int quantity) {
    std::vector<engine::GameObject*> clones;
    for (int i = 1; i <= quantity; ++i) {
        // For a quantity of 4 the clones stand at 90, 180, 270 and 360 degrees, converted to
        // radians for cos and sin. With radius 2 around x = 1, z = 1, the first lands at x = 1, z
        // = 3.
        float angle = 360.0f * static_cast<float>(i) / static_cast<float>(quantity) * engine::Math::Deg2Rad;
        engine::Vector3 position{origin.x + std::cos(angle) * radius, 0.5f, origin.z + std::sin(angle) * radius};
        // Placed by the clone itself, so its creation callbacks see where it stands.
        clones.push_back(engine::Instantiate(original, position, engine::Quaternion::Identity));
    }
    return clones;
}

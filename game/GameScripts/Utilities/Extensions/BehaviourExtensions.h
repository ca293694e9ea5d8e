#pragma once
// Cloning objects around a point and collecting the components of direct children.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class BehaviourExtensions {
public:
    // Clone i (1..quantity) stands on the circle at 360 x i / quantity degrees (the last at 360), at height 0.5
    // whatever the origin's height, without rotation. A quantity below 1 clones nothing. The angle is computed
    // for each clone rather than summed, so no clone is lost to rounding.
    static std::vector<engine::GameObject*> InstantiateAroundPoint(const engine::GameObject& original,
                                                                   const engine::Vector3& origin, float radius,
                                                                   int quantity);
    // The component of each direct child that has one, in child order.
    template <class T>
    static std::vector<T*> GetComponentsInTopChildren(const engine::Behaviour& behaviour) {
        return behaviour.GetGameObject().GetComponentsInDirectChildren<T>(true);
    }
};

#pragma once
// Walks over object hierarchies; children are always taken in their hierarchy order.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class TransformExtensions {
public:
    using Predicate = std::function<bool(engine::Transform&)>;

    // The topmost ancestor, or the transform itself without a parent.
    static engine::Transform& GetRootTransform(engine::Transform& transform);
    // The first direct child that matches, or none.
    static engine::Transform* FindChild(const engine::Transform& parent, const Predicate& predicate);
    static std::vector<engine::Transform*> FindChildren(const engine::Transform& parent, const Predicate& predicate);
    // The parent itself when it matches, else the first match depth first.
    static engine::Transform* FindChildRecursive(engine::Transform& parent, const Predicate& predicate);
    // Every descendant depth first: each before its own descendants, or with reverseOrder after them.
    static void ForEachChildRecursively(const engine::Transform& transform,
                                        const std::function<void(engine::Transform&)>& action,
                                        bool reverseOrder = false);
    static std::vector<engine::Vector3> GetPositionsArray(const std::vector<engine::Transform*>& transforms);
    // The component of the first direct child that carries one.
    template <class T>
    static T* GetComponentInTopChildren(const engine::Transform& transform) {
        for (engine::Transform* child : transform.Children()) {
            if (T* found = child->GetGameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
};

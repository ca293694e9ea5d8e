/*
 * Climbs to the root of a transform hierarchy, or searches and visits what lies below a transform.
 * The direct-child searches loop over the list that Children() gives, while the recursive walks
 * copy it at each level before calling out.
 */
#include "game/GameScripts/Utilities/Extensions/TransformExtensions.h"

using engine::Transform;

Transform& TransformExtensions::GetRootTransform(Transform& transform) {
    Transform* top = &transform;
    while (top->Parent()) top = top->Parent();
    return *top;
}

Transform* TransformExtensions::FindChild(const Transform& parent, const Predicate& predicate) {
    // No copy is taken here, so the predicate must not change the parent's children.
    for (Transform* child : parent.Children()) {
        if (predicate(*child)) return child;
    }
    return nullptr;
}

std::vector<Transform*> TransformExtensions::FindChildren(const Transform& parent, const Predicate& predicate) {
    std::vector<Transform*> found;
    for (Transform* child : parent.Children()) {
        if (predicate(*child)) found.push_back(child);
    }
    return found;
}

Transform* TransformExtensions::FindChildRecursive(Transform& parent, const Predicate& predicate) {
    if (predicate(parent)) return &parent;
    // A copy: the predicate may re-parent what it is shown.
    std::vector<Transform*> children = parent.Children();
    for (Transform* child : children) {
        if (Transform* found = FindChildRecursive(*child, predicate)) return found;
    }
    return nullptr;
}

void TransformExtensions::ForEachChildRecursively(const Transform& transform,
                                                  const std::function<void(Transform&)>& action, bool reverseOrder) {
    // Copied so that the action may re-parent children during the loop. Without reverseOrder the
    // child is used again after its action, so the action must not destroy it at once. Siblings
    // keep their order either way; only parent and descendants swap.
    std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) {
        if (!reverseOrder) action(*child);
        ForEachChildRecursively(*child, action, reverseOrder);
        if (reverseOrder) action(*child);
    }
}

std::vector<engine::Vector3> TransformExtensions::GetPositionsArray(const std::vector<Transform*>& transforms) {
    std::vector<engine::Vector3> positions;
    positions.reserve(transforms.size());
    // The pointers must not be null; result i belongs to transform i.
    for (Transform* t : transforms) positions.push_back(t->Position());
    return positions;
}

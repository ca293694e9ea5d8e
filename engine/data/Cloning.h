#pragma once
// Cloning of a template or a live subtree: every component's fields are written out through its field visitor
// and read back into a fresh copy, with each reference to an object or component inside the subtree pointing
// to its copy and references outside it keeping their target. The clone keeps the source's active flag and
// runs no creation callback until it is active in the hierarchy, so a caller can clone an inactive source,
// set the clone up, then activate it.
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// With a parent and worldPositionStays false the clone takes the source's local pose under the parent;
// otherwise it takes the source's world pose. Without a parent the clone is a root of the active scene.
// Components of types the registry cannot create raise InvalidOperationException, and nothing is left behind.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false);

// The clone placed at a world position and rotation (under the parent, if given) before anything in it runs,
// so its creation callbacks already see that pose; it keeps the source's local scale.
GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The same for asset objects: a copy in no scene (the catalogue's templates are built this way).
GameObject* CloneHierarchy(const GameObject& source, Transform* parent, bool worldPositionStays, bool asset);

// The clone of the component's object, returning the copy of the component. A component that is being
// destroyed has no copy: nothing is cloned and the result is none.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (component.IsDestroying()) return nullptr;
    const GameObject& source = component.GetGameObject();
    // The copy leaves out the components being destroyed, so they do not count towards the index.
    std::size_t index = 0;
    for (const auto& c : source.Components()) {
        if (c.get() == &component) break;
        if (!c->IsDestroying()) ++index;
    }
    GameObject* clone = Instantiate(source, parent, worldPositionStays);
    return clone ? dynamic_cast<T*>(clone->Components()[index].get()) : nullptr;
}

}  // namespace engine

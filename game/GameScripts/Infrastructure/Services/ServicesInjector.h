#pragma once
// Hands services to objects through their Construct operations, in the modes of InjectionMethod.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionMethod.h"

namespace engine {
class Scene;
}  // namespace engine

class ServicesInjector {
public:
    // A scene object: the object modes act on it and its hierarchy; the class modes on nothing.
    // A component: the class modes inject the component (when injectable), the object modes its object.
    // A plain object: the class modes inject it, the object modes nothing.
    template <class T>
    static void Inject(T* object, InjectionMethod mode) {
        if constexpr (std::is_base_of_v<engine::GameObject, T>) {
            InjectObject(object, mode);
        } else if constexpr (std::is_base_of_v<engine::Component, T>) {
            InjectComponent(object, mode);
        } else {
            InjectPlain(object, mode);
        }
    }
    static void InjectObject(engine::GameObject* object, InjectionMethod mode);
    static void InjectComponent(engine::Component* component, InjectionMethod mode);
    static void InjectPlain(IInjectable* object, InjectionMethod mode);

    // ObjectHierarchy on every root object of the scene, in root order.
    static void InjectAllObjectsInScene(engine::Scene& scene);

    // One level: the object's own class (or the public Construct it inherits).
    static void TryInjectConstructor(IInjectable& object);
    // Every level, most derived first.
    static void TryInjectConstructorForTypeHierarchy(IInjectable& object);
    // Every injectable component of the object and its descendants, inactive ones included, one level each.
    static void TryInjectConstructorInAllComponents(engine::GameObject& object);
    // The first injectable component of each direct child, every level.
    static void TryInjectConstructorForTypeHierarchyInTopComponents(engine::GameObject& object);
    // Every injectable component of the object and its descendants, every level.
    static void TryInjectConstructorForTypeHierarchyInAllComponents(engine::GameObject& object);
};

/*
 * Runs the Construct operations of injectable objects by walking an object's chain of classes from
 * the most derived one towards its bases and looking each class up in InjectionTable. One helper
 * stops at the first class that has an entry, the other runs them all. The functions that take a
 * mode check it first and then choose between these helpers and the set of components to visit.
 * Components pass object modes on to their game object and class modes on to the plain path. No
 * state is kept between calls.
 */
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace {

// The nearest class with an entry ends the walk, whether or not its Construct runs. If C derives
// from B and B from A, and only A and B have entries, then a non-public Construct in B means that
// injecting a C runs nothing, even if the one in A is public.
void InjectOwnLevel(IInjectable& object) {
    const engine::TypeInfo& own = InjectionTable::TypeOf(object);
    for (const engine::TypeInfo* type = &own; type; type = InjectionTable::Next(*type)) {
        if (const InjectionTable::Level* level = InjectionTable::LevelOf(*type)) {
            // A Construct inherited from a base is seen from the class only when it is public.
            if (type == &own || level->isPublic) level->construct(object);
            return;
        }
    }
}

// Here isPublic plays no part. A derived Construct runs before that of its base, so it must not
// rely on fields the base's Construct sets.
void InjectEveryLevel(IInjectable& object) {
    for (const engine::TypeInfo* type = &InjectionTable::TypeOf(object); type; type = InjectionTable::Next(*type)) {
        if (const InjectionTable::Level* level = InjectionTable::LevelOf(*type)) level->construct(object);
    }
}

}  // namespace

void ServicesInjector::TryInjectConstructor(IInjectable& object) { InjectOwnLevel(object); }

void ServicesInjector::TryInjectConstructorForTypeHierarchy(IInjectable& object) { InjectEveryLevel(object); }

void ServicesInjector::TryInjectConstructorInAllComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInChildren<IInjectable>(true)) InjectOwnLevel(*c);
}

// For an object A with child B and grandchild C, only B is visited: components on A itself and on
// C are left alone.
void ServicesInjector::TryInjectConstructorForTypeHierarchyInTopComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInDirectChildren<IInjectable>(true)) InjectEveryLevel(*c);
}

void ServicesInjector::TryInjectConstructorForTypeHierarchyInAllComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInChildren<IInjectable>(true)) InjectEveryLevel(*c);
}

namespace {

// An enum can carry a number that has no enumerator, and the default branches below would let it
// pass silently. Thus 5 is accepted, while 6 and -1 raise.
void CheckMode(InjectionMethod mode) {
    auto value = static_cast<std::int32_t>(mode);
    if (value < 0 || value > 5) throw engine::ArgumentOutOfRangeException("injectionMethod", std::to_string(value));
}

}  // namespace

void ServicesInjector::InjectObject(engine::GameObject* object, InjectionMethod mode) {
    // Checked before the null test, so a bad mode raises even when there is no object.
    CheckMode(mode);
    if (!object) return;
    switch (mode) {
        case InjectionMethod::Object: TryInjectConstructorInAllComponents(*object); break;
        case InjectionMethod::ObjectTopHierarchyOnly: TryInjectConstructorForTypeHierarchyInTopComponents(*object); break;
        case InjectionMethod::ObjectHierarchy: TryInjectConstructorForTypeHierarchyInAllComponents(*object); break;
        // None and the two class modes do nothing to a game object.
        default: break;
    }
}

void ServicesInjector::InjectComponent(engine::Component* component, InjectionMethod mode) {
    CheckMode(mode);
    if (!component) return;
    switch (mode) {
        case InjectionMethod::Class:
        case InjectionMethod::ClassHierarchy:
            if (auto* injectable = dynamic_cast<IInjectable*>(component)) InjectPlain(injectable, mode);
            break;
        case InjectionMethod::None: break;
        // The object modes start from the component's game object. With ObjectTopHierarchyOnly the
        // component itself is not injected, only components on the direct children.
        default: InjectObject(&component->GetGameObject(), mode); break;
    }
}

void ServicesInjector::InjectPlain(IInjectable* object, InjectionMethod mode) {
    CheckMode(mode);
    if (!object) return;
    if (mode == InjectionMethod::Class) {
        InjectOwnLevel(*object);
    } else if (mode == InjectionMethod::ClassHierarchy) {
        InjectEveryLevel(*object);
    } else if (mode != InjectionMethod::None) {
        // Object modes reach a plain object only when it is a component.
        if (auto* component = dynamic_cast<engine::Component*>(object)) InjectObject(&component->GetGameObject(), mode);
    }
}

void ServicesInjector::InjectAllObjectsInScene(engine::Scene& scene) {
    auto roots = scene.GetRootGameObjects();
    for (engine::GameObject* root : roots) {
        engine::Ref<engine::GameObject> guard(root);
        if (guard) TryInjectConstructorForTypeHierarchyInAllComponents(*root);
    }
}

#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace {

// The level of the object's own class; for a class that never registered one, the nearest registered base
// class (known through the type registry), flagged as inherited.
const InjectionTable::Level* OwnLevel(IInjectable& object, bool& inherited) {
    inherited = false;
    if (const auto* level = InjectionTable::Find(typeid(object))) return level;
    auto* asObject = dynamic_cast<engine::Object*>(&object);
    const engine::TypeInfo* info = asObject ? engine::TypeRegistry::Of(*asObject) : nullptr;
    if (!info) return nullptr;
    for (const std::string& name : engine::TypeRegistry::Lineage(info->name)) {
        const engine::TypeInfo* t = engine::TypeRegistry::Find(name);
        if (const auto* level = t ? InjectionTable::Find(t->type) : nullptr) {
            inherited = true;
            return level;
        }
    }
    return nullptr;
}

void InjectOwnLevel(IInjectable& object) {
    bool inherited = false;
    const auto* level = OwnLevel(object, inherited);
    if (level && level->construct && (!inherited || level->isPublic)) level->construct(object);
}

void InjectEveryLevel(IInjectable& object) {
    bool inherited = false;
    const InjectionTable::Level* level = OwnLevel(object, inherited);
    // A public Construct inherited by an unregistered class runs once, at its own class's level.
    while (level) {
        if (level->construct) level->construct(object);
        level = level->base == typeid(void) ? nullptr : InjectionTable::Find(level->base);
    }
}

}  // namespace

void ServicesInjector::TryInjectConstructor(IInjectable& object) { InjectOwnLevel(object); }

void ServicesInjector::TryInjectConstructorForTypeHierarchy(IInjectable& object) { InjectEveryLevel(object); }

void ServicesInjector::TryInjectConstructorInAllComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInChildren<IInjectable>(true)) InjectOwnLevel(*c);
}

void ServicesInjector::TryInjectConstructorForTypeHierarchyInTopComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInDirectChildren<IInjectable>(true)) InjectEveryLevel(*c);
}

void ServicesInjector::TryInjectConstructorForTypeHierarchyInAllComponents(engine::GameObject& object) {
    for (IInjectable* c : object.GetComponentsInChildren<IInjectable>(true)) InjectEveryLevel(*c);
}

namespace {

void CheckMode(InjectionMethod mode) {
    auto value = static_cast<std::int32_t>(mode);
    if (value < 0 || value > 5) throw engine::ArgumentOutOfRangeException("injectionMethod", std::to_string(value));
}

}  // namespace

void ServicesInjector::InjectObject(engine::GameObject* object, InjectionMethod mode) {
    CheckMode(mode);
    if (!object) return;
    switch (mode) {
        case InjectionMethod::Object: TryInjectConstructorInAllComponents(*object); break;
        case InjectionMethod::ObjectTopHierarchyOnly: TryInjectConstructorForTypeHierarchyInTopComponents(*object); break;
        case InjectionMethod::ObjectHierarchy: TryInjectConstructorForTypeHierarchyInAllComponents(*object); break;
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

#pragma once
// Lookups among a scene's root objects and cloning with injection.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/GameScripts/Infrastructure/Services/InjectionMethod.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"

class AssetsExtensions {
public:
    // The component of the first root object that carries one, in root order; none otherwise.
    template <class T>
    static T* GetComponentInTopChildren(const engine::Scene& scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if (T* found = root->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Clones with injection (see AssetsProvider::Instantiate).
    static engine::GameObject* Instantiate(engine::GameObject& original, InjectionMethod mode) {
        return AssetsProvider::Instantiate<engine::GameObject>(original, mode);
    }
    static engine::GameObject* Instantiate(engine::GameObject& original, engine::Transform* parent,
                                           InjectionMethod mode) {
        return AssetsProvider::Instantiate<engine::GameObject>(original, mode, parent);
    }
    static engine::GameObject* Instantiate(engine::GameObject& original, engine::Transform* parent,
                                           bool worldPositionStays, InjectionMethod mode) {
        return AssetsProvider::Instantiate<engine::GameObject>(original, mode, parent, worldPositionStays);
    }
};

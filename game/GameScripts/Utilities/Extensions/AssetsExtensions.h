#pragma once
// Catalogue lookups, lookups among a scene's root objects and cloning with injection.
#include <string>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"
#include "game/GameScripts/Infrastructure/Services/InjectionMethod.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"

class AssetsExtensions {
public:
    // Whether the catalogue can locate the reference's GUID as an object of any kind.
    static bool IsAssetRefExists(const AssetRef& reference) {
        const engine::Manifest* locator = nullptr;
        return TryGetCatalogLocator<engine::Object>(reference.AssetGUID, locator);
    }
    // The catalogue's locator that can locate the key (a GUID or a label), or none. The engine's catalogue has
    // one locator, its manifest, whose locations are not typed by T. No key asks nothing.
    template <class T>
    static bool TryGetCatalogLocator(const std::string& key, const engine::Manifest*& locator) {
        locator = nullptr;
        if (key.empty() || !engine::Catalogue::CanLocate(key)) return false;
        locator = &engine::Catalogue::GetManifest();
        return true;
    }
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

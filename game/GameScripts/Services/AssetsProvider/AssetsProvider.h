#pragma once
#include <map>
#include <string>

#include "engine/assets/Catalogue.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"

class AssetsProvider : public IAssetsProvider {
public:
    using IAssetsProvider::InstantiateAsync;
    using IAssetsProvider::Load;
    using IAssetsProvider::LoadSync;
    engine::Task<engine::Object*> LoadObject(const AssetRef& reference) override;
    void LoadObject(const AssetRef& reference, ObjectCallback callback) override;
    bool Release(const AssetRef& reference) override;
    void ReleaseAll() override;
    void LoadLabel(const std::string& label, ListCallback callback) override;
    engine::Task<std::vector<engine::Object*>> LoadLabel(const std::string& label) override;
    std::vector<engine::Object*> LoadSync(const std::string& label) override;
    engine::Task<engine::Component*> InstantiateComponentAsync(const AssetRef& reference, ComponentPicker pick,
                                                               const std::string& typeName,
                                                               InjectionMethod mode) override;

    // Clones the source (a template or a live object) inactive, injects the clone's picked component with the
    // mode, then gives clone and source the source's active flag back. A clone without the component, or whose
    // injection fails, is destroyed with an error naming the source and the type; the source keeps its flag.
    static engine::Component* Instantiate(engine::GameObject& source, const ComponentPicker& pick,
                                          const std::string& typeName, InjectionMethod mode,
                                          engine::Transform* parent = nullptr, bool worldPositionStays = false);
    template <class T>
    static T* Instantiate(engine::GameObject& source, InjectionMethod mode, engine::Transform* parent = nullptr,
                          bool worldPositionStays = false) {
        engine::Component* c = Instantiate(source, Picker<T>(), engine::TypeNameOf<T>(), mode, parent, worldPositionStays);
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return c ? &c->GetGameObject() : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    std::size_t LoadedCount() const { return loadedAssets.size(); }
    std::size_t LoadingCount() const { return currentlyLoadingAssets.size(); }

private:
    engine::AssetHandle<engine::Object> Request(const AssetRef& reference);
    // The load as a task; failWithTheLoad: a failed load fails the task instead of giving an empty result.
    engine::Task<engine::Object*> LoadTask(const AssetRef& reference, bool failWithTheLoad);

    std::map<std::string, engine::AssetHandle<engine::Object>> loadedAssets;
    std::map<std::string, engine::AssetHandle<engine::Object>> currentlyLoadingAssets;
};

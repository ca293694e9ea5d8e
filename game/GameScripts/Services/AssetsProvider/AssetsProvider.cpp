/*
 * Loads assets by reference or by label through the engine's catalogue, and clones templates with
 * their services injected. Loads by reference go through Request, which shares one handle per guid
 * and moves it from currentlyLoadingAssets to loadedAssets on completion. Release and ReleaseAll
 * work on loadedAssets alone, so they do not cover label loads. Cloning loads the template the
 * same way, then injects the picked component before the clone is activated.
 */
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

// Looks among finished loads, then among running ones, and only then starts a new load. Two
// requests for one guid made before the first completes therefore share a single load.
engine::AssetHandle<engine::Object> AssetsProvider::Request(const AssetRef& reference) {
    const std::string& guid = reference.AssetGUID;
    if (auto it = loadedAssets.find(guid); it != loadedAssets.end()) return it->second;
    if (auto it = currentlyLoadingAssets.find(guid); it != currentlyLoadingAssets.end()) return it->second;
    auto handle = engine::Catalogue::LoadAssetAsync<engine::Object>(guid);
    // Recorded before the handler is attached: if the handler ran at once, its erase would find
    // the entry, whereas the reverse order would leave a finished load listed as running.
    currentlyLoadingAssets.emplace(guid, handle);
    // The bookkeeping is the first subscriber, so it runs before any caller's callback.
    handle.OnCompleted([this, guid](const engine::AssetHandle<engine::Object>& done) {
        currentlyLoadingAssets.erase(guid);
        loadedAssets.insert_or_assign(guid, done);
    });
    return handle;
}

void AssetsProvider::LoadObject(const AssetRef& reference, ObjectCallback callback) {
    Request(reference).OnCompleted([callback](const engine::AssetHandle<engine::Object>& done) {
        if (callback) callback(done.Result());
    });
}

engine::Task<engine::Object*> AssetsProvider::LoadObject(const AssetRef& reference) {
    // A failed load gives its empty result, as the callback form does (the catalogue has logged the failure).
    return LoadTask(reference, false);
}

// With failWithTheLoad set, a failed load fails the task with the handle's error; otherwise the
// task completes with whatever the handle holds. The source captured by the lambda completes the
// task returned here.
engine::Task<engine::Object*> AssetsProvider::LoadTask(const AssetRef& reference, bool failWithTheLoad) {
    engine::TaskCompletionSource<engine::Object*> source;
    Request(reference).OnCompleted([source, failWithTheLoad](const engine::AssetHandle<engine::Object>& done) mutable {
        if (failWithTheLoad && done.Status() != engine::AsyncStatus::Succeeded) {
            source.TrySetFailed(done.Error());
        } else {
            source.TrySetResult(done.Result());
        }
    });
    return source.GetTask();
}

// Returns false for a reference that was never requested, was already released or is still
// loading, since only finished loads are looked up.
bool AssetsProvider::Release(const AssetRef& reference) {
    auto it = loadedAssets.find(reference.AssetGUID);
    if (it == loadedAssets.end()) return false;
    engine::Catalogue::Release(it->second);
    loadedAssets.erase(it);
    return true;
}

// Loads still running are left alone and enter loadedAssets when they complete.
void AssetsProvider::ReleaseAll() {
    for (auto& [guid, handle] : loadedAssets) engine::Catalogue::Release(handle);
    loadedAssets.clear();
}

void AssetsProvider::LoadLabel(const std::string& label, ListCallback callback) {
    auto handle = engine::Catalogue::LoadAssetsAsync<engine::Object>(label);
    handle.OnCompleted([label, callback](const engine::AssetHandle<engine::Object>& done) {
        if (done.Status() != engine::AsyncStatus::Succeeded) {
            engine::Log::Error("Failed to load assets with label: {}", label);
            if (callback) callback(nullptr);
            return;
        }
        std::vector<engine::Object*> list = done.Results();
        // The list is a local, so the pointer is valid only during the callback; a receiver that
        // needs it longer must copy it. A null pointer means the load failed.
        if (callback) callback(&list);
    });
}

// A failed load becomes an empty list, so the task's receiver cannot tell it from a label with no
// assets; only the log shows the difference.
engine::Task<std::vector<engine::Object*>> AssetsProvider::LoadLabel(const std::string& label) {
    engine::TaskCompletionSource<std::vector<engine::Object*>> source;
    LoadLabel(label, [source](const std::vector<engine::Object*>* list) mutable {
        source.TrySetResult(list ? *list : std::vector<engine::Object*>{});
    });
    return source.GetTask();
}

// Blocks the caller, first for the label's locations and then for each asset in turn. Assets that
// fail are skipped, so the result can be shorter than the list of locations.
std::vector<engine::Object*> AssetsProvider::LoadSync(const std::string& label) {
    std::vector<engine::Object*> out;
    auto locations = engine::Catalogue::LoadResourceLocationsAsync(label);
    locations.WaitForCompletion();
    if (locations.Status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Error("Failed to load assets with label: {}", label);
        return out;
    }
    for (const auto& location : locations.Locations()) {
        auto handle = engine::Catalogue::LoadAssetAsync<engine::Object>(location);
        handle.WaitForCompletion();
        if (handle.Status() == engine::AsyncStatus::Succeeded) out.push_back(handle.Result());
    }
    return out;
}

// The task fails only when the template does not load. An asset that is not a GameObject, or a
// clone that Instantiate gives up on, completes it with null, so the receiver has to check the
// result.
engine::Task<engine::Component*> AssetsProvider::InstantiateComponentAsync(const AssetRef& reference,
                                                                           ComponentPicker pick,
                                                                           const std::string& typeName,
                                                                           InjectionMethod mode) {
    engine::TaskCompletionSource<engine::Component*> source;
    std::string guid = reference.AssetGUID;
    // A template that failed to load ends the task with an error, where Load would give an empty result.
    LoadTask(reference, true).Then([source, pick, typeName, mode, guid](const engine::Task<engine::Object*>& loaded) mutable {
        if (loaded.IsFailed()) {
            source.TrySetFailed("the template " + guid + " could not be loaded: " + loaded.Error());
            return;
        }
        auto* templ = dynamic_cast<engine::GameObject*>(loaded.Result());
        if (!templ) {
            engine::Log::Error("The asset {} is not a template that can be cloned as {}.", guid, typeName);
            source.TrySetResult(nullptr);
            return;
        }
        source.TrySetResult(Instantiate(*templ, pick, typeName, mode));
    });
    return source.GetTask();
}

// Returns the picked component, or null after logging when cloning, picking, injecting or
// activating throws. The source's own active flag is changed during the call and put back before
// returning.
engine::Component* AssetsProvider::Instantiate(engine::GameObject& source, const ComponentPicker& pick,
                                               const std::string& typeName, InjectionMethod mode,
                                               engine::Transform* parent, bool worldPositionStays) {
    const bool wasActive = source.ActiveSelf();
    // Deactivating the source makes the clone start inactive, so nothing in it runs before its services are in.
    source.SetActive(false);
    engine::Component* picked = nullptr;
    engine::Ref<engine::GameObject> clone;
    try {
        clone = engine::Instantiate(source, parent, worldPositionStays);
        picked = pick(*clone);
        if (!picked) {
            throw engine::InvalidOperationException("the clone has no component " + typeName);
        }
        ServicesInjector::Inject(picked, mode);
        // Activation comes last and takes the source's original state, so a clone of an inactive
        // source stays inactive.
        clone->SetActive(wasActive);
    } catch (const std::exception& e) {
        engine::Log::Error("Cloning '{}' as {} failed: {}", source.Name(), typeName, e.what());
        // The clone is still empty when engine::Instantiate itself threw. Otherwise the partly
        // prepared clone is destroyed so that it does not stay in the world.
        if (clone) engine::World::Get().DestroyNow(*clone);
        picked = nullptr;
    }
    // Also runs after a caught exception; without it a failed clone would leave the source
    // inactive, and later clones would inherit that state.
    source.SetActive(wasActive);
    return picked;
}

REGISTER_INJECTION(AssetsProvider, void)

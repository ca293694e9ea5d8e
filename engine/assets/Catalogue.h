#pragma once
// The asset catalogue over the content folder: assets addressed by GUID or by label, loaded asynchronously.
// A load completes on a later frame (in the frame's completion step, in request order) unless
// WaitForCompletion forces it at once. Completed subscribers run in the order they were attached; one attached
// to a finished load runs at once. Each successful load holds the asset until its handle is released; a load
// released before it completes fails at once as cancelled (its subscribers run then, and it holds nothing), so
// nothing that awaits it waits for ever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Manifest.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/CompletionStep.h"
#include "engine/routines/TaskCompletionSource.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

// The state of one load, shared by every handle to it.
class CatalogueOperation {
public:
    AsyncStatus Status() const { return status; }
    bool IsDone() const { return status != AsyncStatus::None; }
    const std::string& Error() const { return error; }
    const std::string& Key() const { return key; }
    Object* Result() const { return results.empty() ? nullptr : results.front(); }
    const std::vector<Object*>& Results() const { return results; }
    const std::vector<ResourceLocation>& Locations() const { return locations; }
    int Id() const { return id; }

private:
    friend class CatalogueModule;
    friend class Catalogue;
    enum class Kind { Asset, Label, Locations };
    Kind kind = Kind::Asset;
    int id = 0;
    std::string key;
    ResourceLocation location;  // for Kind::Asset
    AsyncStatus status = AsyncStatus::None;
    std::string error;
    std::vector<Object*> results;
    std::vector<std::string> heldGuids;  // what Release gives back
    std::vector<ResourceLocation> locations;
    std::function<void(Object*)> perAsset;
    Event<> completed;
    PendingCompletion completion;
    bool released = false;
};

// A typed view of a load: the result is the asset when it is a T, otherwise none.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<CatalogueOperation> op) : op(std::move(op)) {}

    bool IsValid() const { return op != nullptr; }
    AsyncStatus Status() const { return op ? op->Status() : AsyncStatus::None; }
    bool IsDone() const { return op && op->IsDone(); }
    const std::string& Error() const {
        static const std::string none;
        return op ? op->Error() : none;
    }
    T* Result() const { return op ? dynamic_cast<T*>(op->Result()) : nullptr; }
    // The assets of a label load that are T.
    std::vector<T*> Results() const {
        std::vector<T*> out;
        if (op) {
            for (Object* o : op->Results()) {
                if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
            }
        }
        return out;
    }
    const std::vector<ResourceLocation>& Locations() const {
        static const std::vector<ResourceLocation> none;
        return op ? op->Locations() : none;
    }
    // Runs when the load completes, or at once when it already has.
    void OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const;
    // Completes the load at once when it has not completed yet (the main thread blocks meanwhile).
    void WaitForCompletion() const;
    // A task of the result: it completes with the load (failed with the load's error).
    Task<T*> GetTask() const {
        TaskCompletionSource<T*> source;
        Task<T*> task = source.GetTask();
        if (!op) {
            source.SetFailed("the handle holds no load");
            return task;
        }
        OnCompleted([source](const AssetHandle<T>& h) mutable {
            if (h.Status() == AsyncStatus::Succeeded) {
                source.TrySetResult(h.Result());
            } else {
                source.TrySetFailed(h.Error());
            }
        });
        return task;
    }
    const std::shared_ptr<CatalogueOperation>& Operation() const { return op; }

    template <class U>
    AssetHandle<U> As() const {
        return AssetHandle<U>(op);
    }

private:
    std::shared_ptr<CatalogueOperation> op;
};

class Catalogue {
public:
    // The manifest the catalogue serves; also sets the build's scene list.
    static void SetManifest(Manifest manifest);
    static const Manifest& GetManifest();

    template <class T>
    static AssetHandle<T> LoadAssetAsync(const std::string& guid) {
        return AssetHandle<T>(StartAsset(guid));
    }
    template <class T>
    static AssetHandle<T> LoadAssetAsync(const ResourceLocation& location) {
        return AssetHandle<T>(StartAsset(location.guid));
    }
    // Every asset of the label, all or none: once every one has loaded, perAsset runs for each in label order,
    // then the completion. A load where one fails holds none and calls perAsset for none.
    template <class T>
    static AssetHandle<T> LoadAssetsAsync(const std::string& label, std::function<void(T*)> perAsset = {}) {
        std::function<void(Object*)> each;
        if (perAsset) each = [perAsset](Object* o) { perAsset(dynamic_cast<T*>(o)); };
        return AssetHandle<T>(StartLabel(label, std::move(each)));
    }
    static AssetHandle<Object> LoadResourceLocationsAsync(const std::string& label);
    // Whether a GUID or a label names anything the manifest has.
    static bool CanLocate(const std::string& key);
    // Gives back what the load holds; the handle and its copies read as released.
    template <class T>
    static void Release(const AssetHandle<T>& handle) {
        ReleaseOperation(handle.Operation());
    }
    static void ReleaseOperation(const std::shared_ptr<CatalogueOperation>& op);
    // How many loads hold the asset now (0: not loaded).
    static int ReferenceCount(const std::string& guid);
    // The GUID of a loaded asset, or empty when the object is not one.
    static std::string GuidOf(const Object* asset);

    // Tests: make the loads of a GUID fail, and how many frames loads take (at least 1).
    static void SetFailure(const std::string& guid, bool fail);
    static void SetDelayFrames(const std::string& guid, int frames);
    static void SetDefaultDelayFrames(int frames);
    static void ClearTestSettings();

    // Completes an operation now (used by AssetHandle::WaitForCompletion).
    static void CompleteNow(const std::shared_ptr<CatalogueOperation>& op);
    static void Attach(const std::shared_ptr<CatalogueOperation>& op, std::function<void()> callback);

private:
    static std::shared_ptr<CatalogueOperation> StartAsset(const std::string& guid);
    static std::shared_ptr<CatalogueOperation> StartLabel(const std::string& label, std::function<void(Object*)> each);
};

template <class T>
void AssetHandle<T>::OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const {
    if (!op || !callback) return;
    // The subscriber is kept by the operation, so it must not own the operation: a load that never completes
    // (still running when the world ends) would keep itself alive.
    std::weak_ptr<CatalogueOperation> weak = op;
    Catalogue::Attach(op, [weak, callback] {
        if (auto live = weak.lock()) callback(AssetHandle<T>(std::move(live)));
    });
}

template <class T>
void AssetHandle<T>::WaitForCompletion() const {
    if (op && !op->IsDone()) Catalogue::CompleteNow(op);
}

}  // namespace engine

/*
 * Loads assets by GUID or label through a module of the world that caches each one with a
 * reference count. Start queues an operation, Complete acquires its assets and raises its
 * completion, and Release gives back what it held or ends it early as failed. Acquire and Drop
 * move the counts: the first builds an asset missing from the cache, the second frees it when its
 * count reaches zero. Documents that refer to other assets come back into Acquire through
 * ResolveNested while they are being built. The manifest is a static outside the module, shared by
 * all of this.
 */
#include "engine/assets/Catalogue.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

Manifest& CurrentManifest() {
    static Manifest manifest;
    return manifest;
}

}  // namespace

// The world's loaded assets. Loads in flight wait in the world's completion step, in request order with the
// other loads.
class CatalogueModule : public WorldModule {
public:
    ~CatalogueModule() override {
        // Templates are asset objects of the world, which frees them itself.
        cache.clear();
    }

    // The delay is read once, here, whereas a forced failure is read when the load completes. The
    // queued callback owns a share of the operation and points to the module.
    std::shared_ptr<CatalogueOperation> Start(CatalogueOperation::Kind kind, const std::string& key,
                                             std::function<void(Object*)> each) {
        auto op = std::make_shared<CatalogueOperation>();
        op->kind = kind;
        op->id = nextId++;
        op->key = key;
        op->perAsset = std::move(each);
        op->completion = World::Get().CompleteAfter(DelayFor(key), [this, op] { Complete(op); });
        return op;
    }

    // Each branch sets the final status before the single raise at the end, so subscribers see a
    // finished operation.
    void Complete(const std::shared_ptr<CatalogueOperation>& op) {
        // Done already: by a blocking wait, or released (cancelled) before it completed.
        if (op->IsDone()) return;
        const Manifest& manifest = CurrentManifest();
        switch (op->kind) {
            case CatalogueOperation::Kind::Asset: {
                const ResourceLocation* location = manifest.Find(op->key);
                Object* asset = location ? Acquire(*location, op->error) : nullptr;
                if (!location) op->error = "no asset has the GUID " + op->key;
                if (asset) {
                    op->results.push_back(asset);
                    // Acquire took one reference; recording the GUID is what lets Release drop it
                    // again.
                    op->heldGuids.push_back(op->key);
                }
                op->status = asset ? AsyncStatus::Succeeded : AsyncStatus::Failed;
                break;
            }
            case CatalogueOperation::Kind::Label: {
                auto locations = manifest.WithLabel(op->key);
                // A label without assets is a failure, not an empty success.
                bool failed = locations.empty();
                if (failed) op->error = "no asset has the label " + op->key;
                // Every asset is taken before any is handed out: a load that fails halfway holds nothing, and
                // what it has freed again was never given to a caller.
                for (const auto& location : locations) {
                    Object* asset = Acquire(location, op->error);
                    if (!asset) {
                        failed = true;
                        break;
                    }
                    op->results.push_back(asset);
                    op->heldGuids.push_back(location.guid);
                }
                if (failed) {
                    // Drops exactly the references taken above. If the third of three assets
                    // fails, the first two each lose one, and an asset that another load also
                    // holds stays cached.
                    for (const auto& guid : op->heldGuids) Drop(guid);
                    op->heldGuids.clear();
                    op->results.clear();
                    op->status = AsyncStatus::Failed;
                    break;
                }
                if (op->perAsset) {
                    // Iterates over a copy, because a callback that releases the operation clears
                    // op->results during the loop.
                    const std::vector<Object*> arrived = op->results;
                    for (Object* asset : arrived) {
                        CallGuarded("an asset callback of label '" + op->key + "'", [&] { op->perAsset(asset); });
                        // Released by its own callback: Release gave back what was held, and nothing more runs.
                        if (op->released) return;
                    }
                }
                // Set only after the callbacks, so an operation released inside one still counts
                // as unfinished and Release ends it as failed.
                op->status = AsyncStatus::Succeeded;
                break;
            }
            case CatalogueOperation::Kind::Locations: {
                // Copies manifest entries without loading anything; heldGuids stays empty, so a
                // release has nothing to drop.
                op->locations = manifest.WithLabel(op->key);
                if (op->locations.empty()) op->error = "no asset has the label " + op->key;
                op->status = op->locations.empty() ? AsyncStatus::Failed : AsyncStatus::Succeeded;
                break;
            }
        }
        if (op->status == AsyncStatus::Failed) {
            Log::Error("The catalogue could not load '{}': {}", op->key, op->error);
        }
        RaiseCompleted(op);
    }

    void Release(const std::shared_ptr<CatalogueOperation>& op) {
        if (op->released) return;
        // Set before anything else, so a second Release, even one made from a subscriber raised
        // below, returns at once and cannot drop the references twice.
        op->released = true;
        op->completion.Cancel();
        for (const auto& guid : op->heldGuids) Drop(guid);
        op->heldGuids.clear();
        op->results.clear();
        // A load that had not completed ends here, failed, so its subscribers and tasks learn it never will.
        // A completed one finishes the raise it may be in.
        if (op->IsDone()) return;
        op->status = AsyncStatus::Failed;
        op->error = "the load of '" + op->key + "' was cancelled: its handle was released before it completed";
        RaiseCompleted(op);
    }

    std::string GuidOf(const Object* asset) const {
        // The cache is keyed by GUID, so finding an object means walking all of it. A null asset
        // matches nothing.
        for (const auto& [guid, entry] : cache) {
            if (asset && entry.Get() == asset) return guid;
        }
        return {};
    }

    int References(const std::string& guid) const {
        auto it = cache.find(guid);
        return it == cache.end() ? 0 : it->second.references;
    }

    std::set<std::string> failing;
    // Frames by operation key, so an entry can apply to a label as well as to a GUID.
    std::map<std::string, int> delays;
    int defaultDelay = 1;

    // An asset that a document refers to: loaded at once and kept for the run.
    Object* ResolveNested(const std::string& guid) {
        const ResourceLocation* location = CurrentManifest().Find(guid);
        // An unknown GUID gives null, but a known asset that fails to load throws below.
        if (!location) return nullptr;
        std::string error;
        // This reference is recorded in no operation's heldGuids, which is what keeps the asset
        // loaded.
        Object* asset = Acquire(*location, error);
        if (!asset) throw DocumentException(error);
        return asset;
    }

private:
    // A successful Build sets one of the two pointers: data owns a text or data asset, while
    // object only points to a template root that the world owns.
    struct Entry {
        int references = 0;
        std::unique_ptr<DataAsset> data;
        GameObject* object = nullptr;
        Object* Get() const { return data ? static_cast<Object*>(data.get()) : object; }
    };

    // Clearing after the raise frees whatever the subscribers captured. Later ones never reach the
    // list, since Attach sees the final status and runs them directly.
    static void RaiseCompleted(const std::shared_ptr<CatalogueOperation>& op) {
        CallGuarded("completion of loading '" + op->key + "'", [&] { op->completed.Raise(); });
        op->completed.Clear();
    }

    int DelayFor(const std::string& key) const {
        auto it = delays.find(key);
        // Never below one frame: a delay of 0 becomes 1, and a key without its own entry uses
        // defaultDelay.
        return std::max(1, it == delays.end() ? defaultDelay : it->second);
    }

    // Returns the asset with one reference added, or null with error filled in and no reference
    // taken.
    Object* Acquire(const ResourceLocation& location, std::string& error) {
        // Checked before the cache, so a GUID set to fail does so even when its asset is already
        // loaded.
        if (failing.count(location.guid)) {
            error = "the load of " + location.document + " was made to fail";
            return nullptr;
        }
        auto it = cache.find(location.guid);
        if (it == cache.end()) {
            // Building can re-enter here through ResolveNested. If A refers to B and B back to A,
            // A is still in loading and not yet cached, so the inner request fails instead of
            // recursing without end.
            if (loading.count(location.guid)) {
                error = "the asset " + location.document + " refers to itself through its references";
                return nullptr;
            }
            loading.insert(location.guid);
            Entry entry;
            try {
                Build(location, entry);
            } catch (const std::exception& e) {
                error = e.what();
                loading.erase(location.guid);
                return nullptr;
            }
            loading.erase(location.guid);
            // Cached only once Build has succeeded, so after a failure the next request builds
            // afresh. The new entry has 0 references until the increment below makes it 1.
            it = cache.emplace(location.guid, std::move(entry)).first;
        }
        ++it->second.references;
        return it->second.Get();
    }

    // Fills the entry according to the location's type, or throws, which Acquire turns into its
    // error text.
    void Build(const ResourceLocation& location, Entry& entry) {
        const Manifest& manifest = CurrentManifest();
        const std::string path = manifest.PathOf(location.document);
        auto resolver = [this](const std::string& guid) { return ResolveNested(guid); };
        if (location.type == "text") {
            std::ifstream in(path);
            if (!in) throw DocumentException("document \"" + path + "\": cannot be opened");
            std::stringstream text;
            text << in.rdbuf();
            auto asset = std::make_unique<TextAsset>();
            asset->SetText(text.str());
            asset->SetName(location.document);
            entry.data = std::move(asset);
        } else if (location.type == "template") {
            auto roots = DocumentLoader::LoadObjects(DocumentLoader::ReadFile(path), location.document, nullptr, resolver);
            if (roots.size() != 1) {
                // The entry never gets to hold these roots, so they are destroyed before the
                // throw. With no roots at all the loop does nothing and the load still fails.
                for (GameObject* r : roots) World::Get().DestroyNow(*r);
                throw DocumentException("document \"" + location.document + "\": a template has exactly one root object");
            }
            entry.object = roots.front();
        } else {
            entry.data = DocumentLoader::LoadDataAsset(DocumentLoader::ReadFile(path), location.document, location.type,
                                                       resolver);
            // A name from the document itself wins; the document's own name is only the fallback.
            if (entry.data->Name().empty()) entry.data->SetName(location.document);
        }
    }

    void Drop(const std::string& guid) {
        auto it = cache.find(guid);
        // An unknown GUID is ignored. A count of 2 becomes 1 and the asset stays; a count of 1
        // becomes 0 and it is freed.
        if (it == cache.end() || --it->second.references > 0) return;
        if (it->second.object) {
            Ref<GameObject> guard(it->second.object);
            if (guard) World::Get().DestroyNow(*it->second.object);
        }
        // Erasing the entry frees a text or data asset through its unique_ptr; a template root is
        // not owned by the entry, hence the DestroyNow above.
        cache.erase(it);
    }

    std::map<std::string, Entry> cache;
    std::set<std::string> loading;
    int nextId = 1;
};

void Catalogue::SetManifest(Manifest manifest) {
    CurrentManifest() = std::move(manifest);
    std::vector<std::string> names;
    for (const auto& s : CurrentManifest().Scenes()) names.push_back(s.name);
    // The names are fixed by this call, but the loader looks up the manifest and the world's
    // module each time it runs, so it captures neither.
    SceneManager::SetBuildScenes(std::move(names), [](const std::string& name, Scene& into) {
        const Manifest& m = CurrentManifest();
        const SceneEntry* entry = m.FindScene(name);
        if (!entry) throw DocumentException("no scene is named " + name);
        auto& catalogue = World::Get().Module<CatalogueModule>();
        DocumentLoader::LoadObjects(DocumentLoader::ReadFile(m.PathOf(entry->document)), entry->document, &into,
                                    [&catalogue](const std::string& guid) { return catalogue.ResolveNested(guid); });
    });
}

const Manifest& Catalogue::GetManifest() { return CurrentManifest(); }

std::shared_ptr<CatalogueOperation> Catalogue::StartAsset(const std::string& guid) {
    return World::Get().Module<CatalogueModule>().Start(CatalogueOperation::Kind::Asset, guid, {});
}

std::shared_ptr<CatalogueOperation> Catalogue::StartLabel(const std::string& label, std::function<void(Object*)> each) {
    return World::Get().Module<CatalogueModule>().Start(CatalogueOperation::Kind::Label, label, std::move(each));
}

AssetHandle<Object> Catalogue::LoadResourceLocationsAsync(const std::string& label) {
    return AssetHandle<Object>(World::Get().Module<CatalogueModule>().Start(CatalogueOperation::Kind::Locations, label, {}));
}

bool Catalogue::CanLocate(const std::string& key) {
    // The key is tried as a GUID first, then as a label with at least one asset. Nothing is
    // loaded, so true does not promise that a load will succeed.
    return CurrentManifest().Find(key) != nullptr || !CurrentManifest().WithLabel(key).empty();
}

void Catalogue::ReleaseOperation(const std::shared_ptr<CatalogueOperation>& op) {
    if (op) World::Get().Module<CatalogueModule>().Release(op);
}

int Catalogue::ReferenceCount(const std::string& guid) {
    auto* module = World::Get().FindModule<CatalogueModule>();
    // A world without the module has loaded nothing through it, so the count is 0.
    return module ? module->References(guid) : 0;
}

std::string Catalogue::GuidOf(const Object* asset) {
    auto* module = World::Get().FindModule<CatalogueModule>();
    return module ? module->GuidOf(asset) : std::string();
}

// Takes effect at the next Acquire, so it also reaches loads already waiting and assets that
// documents refer to.
void Catalogue::SetFailure(const std::string& guid, bool fail) {
    auto& failing = World::Get().Module<CatalogueModule>().failing;
    if (fail) {
        failing.insert(guid);
    } else {
        failing.erase(guid);
    }
}

// Affects only loads started afterwards, since Start has already read the delay of those in
// flight.
void Catalogue::SetDelayFrames(const std::string& guid, int frames) {
    World::Get().Module<CatalogueModule>().delays[guid] = frames;
}

void Catalogue::SetDefaultDelayFrames(int frames) { World::Get().Module<CatalogueModule>().defaultDelay = frames; }

void Catalogue::ClearTestSettings() {
    auto& m = World::Get().Module<CatalogueModule>();
    m.failing.clear();
    m.delays.clear();
    m.defaultDelay = 1;
}

// The operation must not be null; AssetHandle::WaitForCompletion checks that, and that it is
// unfinished, before calling.
void Catalogue::CompleteNow(const std::shared_ptr<CatalogueOperation>& op) { op->completion.CompleteNow(); }

void Catalogue::Attach(const std::shared_ptr<CatalogueOperation>& op, std::function<void()> callback) {
    // The status is final before subscribers are raised, so a callback attached from inside one
    // runs here at once, ahead of subscribers still waiting their turn.
    if (op->IsDone()) {
        CallGuarded("completion callback of loading '" + op->Key() + "'", callback);
        return;
    }
    op->completed.Subscribe(std::move(callback));
}

}  // namespace engine

#pragma once
// Loads assets of the catalogue by reference or label, remembers what it loaded, joins a second request for
// an asset in flight to the first, and clones templates so that a clone has its services before its own
// start-up runs. The typed forms below wrap the object forms: a result that is not a T reads as none.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/routines/Task.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionMethod.h"

class IAssetsProvider : public IService {
public:
    using ObjectCallback = std::function<void(engine::Object*)>;
    using ListCallback = std::function<void(const std::vector<engine::Object*>*)>;
    // Picks the component the caller asked for on a fresh clone (none: the clone is refused).
    using ComponentPicker = std::function<engine::Component*(engine::GameObject&)>;
    using ComponentCallback = std::function<void(engine::Component*)>;

    virtual engine::Task<engine::Object*> LoadObject(const AssetRef& reference) = 0;
    virtual void LoadObject(const AssetRef& reference, ObjectCallback callback) = 0;
    virtual bool Release(const AssetRef& reference) = 0;
    virtual void ReleaseAll() = 0;
    // The callback receives no list when the label fails to load.
    virtual void LoadLabel(const std::string& label, ListCallback callback) = 0;
    virtual engine::Task<std::vector<engine::Object*>> LoadLabel(const std::string& label) = 0;
    // Blocks the main thread until every asset of the label is loaded; failed ones are left out.
    virtual std::vector<engine::Object*> LoadSync(const std::string& label) = 0;
    virtual engine::Task<engine::Component*> InstantiateComponentAsync(const AssetRef& reference, ComponentPicker pick,
                                                                       const std::string& typeName,
                                                                       InjectionMethod mode) = 0;

    template <class T>
    engine::Task<T*> Load(const AssetRef& reference) {
        return Cast<T>(LoadObject(reference));
    }
    template <class T>
    void Load(const AssetRef& reference, std::function<void(T*)> callback) {
        LoadObject(reference, [callback](engine::Object* o) {
            if (callback) callback(dynamic_cast<T*>(o));
        });
    }
    template <class T>
    void Load(const std::string& label, std::function<void(const std::vector<T*>*)> callback) {
        LoadLabel(label, [callback](const std::vector<engine::Object*>* list) {
            if (!callback) return;
            if (!list) {
                callback(nullptr);
                return;
            }
            std::vector<T*> typed = Typed<T>(*list);
            callback(&typed);
        });
    }
    template <class T>
    std::vector<T*> LoadSync(const std::string& label) {
        return Typed<T>(LoadSync(label));
    }
    // The clone's component T; a template without one gives none (and no clone is left behind).
    template <class T>
    engine::Task<T*> InstantiateAsync(const AssetRef& reference, InjectionMethod mode) {
        return Cast<T>(InstantiateComponentAsync(reference, Picker<T>(), engine::TypeNameOf<T>(), mode));
    }
    template <class T>
    void InstantiateAsync(const AssetRef& reference, std::function<void(T*)> callback, InjectionMethod mode) {
        InstantiateAsync<T>(reference, mode).Then([callback](const engine::Task<T*>& task) {
            // A template that failed to load never calls back.
            if (callback && !task.IsFailed()) callback(task.Result());
        });
    }

    template <class T>
    static ComponentPicker Picker() {
        return [](engine::GameObject& o) -> engine::Component* {
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                return &o.GetTransform();
            } else {
                return dynamic_cast<engine::Component*>(o.GetComponent<T>());
            }
        };
    }

private:
    template <class T>
    static std::vector<T*> Typed(const std::vector<engine::Object*>& list) {
        std::vector<T*> out;
        for (engine::Object* o : list) {
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        }
        return out;
    }
    template <class T, class From>
    static engine::Task<T*> Cast(engine::Task<From*> task) {
        engine::TaskCompletionSource<T*> source;
        engine::Task<T*> typed = source.GetTask();
        task.Then([source](const engine::Task<From*>& done) mutable {
            if (done.IsFailed()) {
                source.TrySetFailed(done.Error());
                return;
            }
            From* value = done.Result();
            if constexpr (std::is_same_v<T, engine::GameObject> && std::is_same_v<From, engine::Component>) {
                source.TrySetResult(value ? &value->GetGameObject() : nullptr);
            } else {
                source.TrySetResult(dynamic_cast<T*>(value));
            }
        });
        return typed;
    }
};

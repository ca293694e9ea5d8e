#pragma once
// The registry of services: exactly one object per service type for the whole run, enumerated in registration
// order (ServiceRegistrations.cpp).
//
// Two kinds of service, and how an object keeps one it is handed (Construct parameters are taken the same way;
// injection raises an error naming the class when one is taken the other way):
// - behaviour services: the locator itself, the game state machine and every service registered with
//   RegisterServiceBehaviour (routine runner, update provider, save-load manager, game manager, UI factory,
//   loading curtain, and the input, player, currency, levels, vibration, sound, effects and score-text
//   services as they join). They are components beneath the locator, whose objects could be destroyed, so
//   they are kept as engine::Ref, which reads none once the behaviour is gone.
// - plain services: those registered with RegisterService and an object the locator creates and owns for the
//   whole run (scene loader, progress manager, graphics, cameras, assets, configs, time, upgrades helper, and
//   the publisher, tutorials, game factory, quests, indicators, missions and analytics services as they join).
//   They may be kept as pointers.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Log.h"
#include "engine/core/TypeName.h"
#include "engine/events/Event.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class GameStateMachine;

class ServicesLocator : public engine::Behaviour, public IService {
public:
    // Set by Initialize; none before (or after the locator's object is gone).
    static ServicesLocator* Instance();

    void Initialize(GameStateMachine* machine);
    // Becomes the instance with an empty registry (Initialize starts with this).
    void BecomeInstance();

    template <class T>
    void RegisterService(T* service) {
        Add(typeid(T), engine::TypeNameOf<T>(), service, nullptr);
    }
    template <class T, class Impl>
    Impl* RegisterService(std::unique_ptr<Impl> service) {
        Impl* raw = service.get();
        Add(typeid(T), engine::TypeNameOf<T>(), static_cast<T*>(raw), std::unique_ptr<IService>(std::move(service)));
        return raw;
    }
    // The first active component T on the locator's object or beneath it; registered (also when none is found,
    // which leaves an empty entry and logs the missing type) and returned.
    template <class T>
    T* RegisterServiceBehaviour() {
        T* found = GetComponentInChildren<T>(false);
        if (!found) {
            engine::Log::Error("The service behaviour {} was not found on an active object beneath the services "
                               "locator '{}': its entry stays empty.",
                               engine::TypeNameOf<T>(), Name());
        }
        Add(typeid(T), engine::TypeNameOf<T>(), found, nullptr);
        return found;
    }

    // The entry under T, cast to T: none for an empty entry (its users go through RequireService, which names
    // the missing type); an unregistered T raises the missing-key error, an entry of another type the
    // invalid-cast error.
    template <class T>
    T* GetService() const {
        IService* service = Find(typeid(T), engine::TypeNameOf<T>());
        if (!service) return nullptr;
        T* typed = dynamic_cast<T*>(service);
        if (!typed) {
            throw engine::InvalidCastException("The service registered under " + engine::TypeNameOf<T>() +
                                               " is not a " + engine::TypeNameOf<T>() + ".");
        }
        return typed;
    }
    IService* GetService(const std::type_info& type) const { return Find(type, engine::TypeNameOf(type)); }
    IService* FindService(const std::type_info& type, const std::string& typeName) const { return Find(type, typeName); }

    void LoadAllServicesData();
    void SaveAllServicesData();
    // Every registered service, in registration order (empty entries as none).
    std::vector<IService*> Services() const;

    engine::Event<> OnAllServicesLoaded;

    void OnDestroy() override;

private:
    struct Entry {
        std::type_index key;
        std::string keyName;
        IService* service = nullptr;
        std::shared_ptr<engine::ObjectLife> life;  // for behaviour services: none once the behaviour is gone
        std::unique_ptr<IService> owned;
        IService* Get() const { return life && !life->object ? nullptr : service; }
    };

    void RegisterServices();
    void Add(const std::type_info& key, const std::string& keyName, IService* service, std::unique_ptr<IService> owned);
    IService* Find(const std::type_info& key, const std::string& keyName) const;

    std::vector<Entry> services;
    engine::Ref<GameStateMachine> gameStateMachine;
};


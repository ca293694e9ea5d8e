/*
 * Keeps the list of services and brings it to life: Initialize makes this locator the instance,
 * empties and fills the list, injects the services and then loads their data. Lookups scan the
 * list by type, and saving walks it twice. ResolveService reaches the list through the one shared
 * instance reference, so it works only after BecomeInstance.
 */
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServiceRegistrations.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"

namespace {

engine::Ref<ServicesLocator>& InstanceRef() {
    static engine::Ref<ServicesLocator> instance;
    return instance;
}

}  // namespace

ServicesLocator* ServicesLocator::Instance() { return InstanceRef().Get(); }

void ServicesLocator::Initialize(GameStateMachine* machine) {
    gameStateMachine = machine;
    BecomeInstance();
    RegisterServices();
    // Services are injected only when all are registered. The cast to IInjectable makes Inject
    // choose InjectPlain even for behaviours, so each service gets its own levels and no child
    // objects are touched.
    for (IService* service : Services()) {
        if (service) ServicesInjector::Inject(static_cast<IInjectable*>(service), InjectionMethod::ClassHierarchy);
    }
    LoadAllServicesData();
}

void ServicesLocator::BecomeInstance() {
    // Clearing the list also destroys the plain services it owned.
    InstanceRef() = this;
    services.clear();
}

void ServicesLocator::RegisterServices() { RegisterAllServices(*this, gameStateMachine.Get()); }

void ServicesLocator::Add(const std::type_info& key, const std::string& keyName, IService* service,
                          std::unique_ptr<IService> owned) {
    for (const Entry& e : services) {
        if (e.key == key) {
            throw engine::DuplicateKeyException("An item with the same key has already been added. Key: " + keyName);
        }
    }
    Entry entry{key, keyName, service, nullptr, std::move(owned)};
    // Only engine objects have a life to watch. Other services keep a null life, and Entry::Get
    // then returns the stored pointer as it is.
    if (auto* object = dynamic_cast<engine::Object*>(service)) entry.life = object->Life();
    services.push_back(std::move(entry));
}

IService* ServicesLocator::Find(const std::type_info& key, const std::string& keyName) const {
    for (const Entry& e : services) {
        // An empty entry returns null; only an unregistered type raises.
        if (e.key == key) return e.Get();
    }
    throw engine::KeyNotFoundException("The given key '" + keyName + "' was not present in the dictionary.");
}

std::vector<IService*> ServicesLocator::Services() const {
    std::vector<IService*> out;
    out.reserve(services.size());
    for (const Entry& e : services) out.push_back(e.Get());
    return out;
}

void ServicesLocator::LoadAllServicesData() {
    for (IService* service : Services()) {
        if (auto* saveable = dynamic_cast<ISaveable*>(service)) saveable->Load();
    }
}

void ServicesLocator::SaveAllServicesData() {
    // Two full passes let every copy into the record finish before it is written: a writer
    // registered 6th still runs after a copier registered 14th.
    for (auto round : {ISaveable::SaveRound::CopiesIntoRecord, ISaveable::SaveRound::WritesRecord}) {
        for (IService* service : Services()) {
            auto* saveable = dynamic_cast<ISaveable*>(service);
            if (!saveable || saveable->SaveOrder() != round) continue;
            // One saveable's failure must not cost the player the whole save.
            engine::CallGuarded("saving " + engine::Demangle(typeid(*service).name()), [&] { saveable->Save(); });
        }
    }
}

void ServicesLocator::OnDestroy() {
    // A locator that has already been replaced must not clear its successor.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

IService* ResolveService(const std::type_info& type, const std::string& typeName) {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) throw engine::NullReferenceException("No services locator has been initialised.");
    return locator->FindService(type, typeName);
}

ENGINE_REGISTER_TYPE(ServicesLocator, "ServicesLocator", "Behaviour")

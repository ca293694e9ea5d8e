/*
 * Fills a list of configs from the assets of one label and finds them again by exact class. Each
 * load clears the list before it asks the assets provider, so a lookup during an asynchronous load
 * finds nothing until the callback has run.
 */
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"

#include "engine/core/Object.h"
#include "engine/routines/TaskCompletionSource.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"

void ConfigsProvider::AddConfigs(const std::vector<engine::Object*>& assets) {
    for (engine::Object* asset : assets) {
        auto* config = dynamic_cast<IConfig*>(asset);
        if (!config) continue;
        // The asset's runtime class, not the interface, is the key. A lookup by a base class
        // therefore misses a config stored under its derived class.
        std::type_index type = typeid(*asset);
        for (const Entry& e : configs) {
            if (e.type == type) {
                throw engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                    engine::Demangle(type.name()));
            }
        }
        configs.push_back({type, config});
    }
}

void ConfigsProvider::LoadConfigsNow() {
    configs.clear();
    AddConfigs(assetsProvider->LoadSync(ConfigsLabel));
}

void ConfigsProvider::LoadConfigs(std::function<void()> done) {
    configs.clear();
    assetsProvider->LoadLabel(ConfigsLabel, [this, done](const std::vector<engine::Object*>* assets) {
        // No list means the label failed: the configs stay empty, yet done is still called, so
        // completion alone does not prove that a config is there.
        if (assets) AddConfigs(*assets);
        if (done) done();
    });
}

engine::Task<> ConfigsProvider::LoadConfigs() {
    engine::TaskCompletionSource<> source;
    LoadConfigs([source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

IConfig* ConfigsProvider::GetConfig(std::type_index type, const std::string& typeName) {
    for (const Entry& e : configs) {
        if (e.type == type) return e.config;
    }
    throw engine::KeyNotFoundException("The given key '" + typeName + "' was not present in the dictionary.");
}

REGISTER_INJECTION(ConfigsProvider, void)

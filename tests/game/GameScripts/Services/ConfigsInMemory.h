#pragma once
// Serves configs read from documents, as the configs provider does after start-up loaded the label.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/data/DocumentLoader.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

struct ConfigsInMemory : IConfigsProvider {
    std::map<std::type_index, std::unique_ptr<engine::DataAsset>> configs;
    std::map<std::type_index, engine::DataAsset*> served;

    // Reads the document as a config of the type (its registered name), replacing one of the same type.
    engine::DataAsset* Load(const nlohmann::json& document, const std::string& typeName) {
        auto config = engine::DocumentLoader::LoadDataAsset(document, typeName + ".json", typeName);
        engine::DataAsset* held = config.get();
        configs[std::type_index(typeid(*held))] = std::move(config);
        return held;
    }
    // Serves a config that the catalogue loaded and keeps.
    void Serve(engine::DataAsset* config) { served[std::type_index(typeid(*config))] = config; }
    void LoadConfigs(std::function<void()> done) override { done(); }
    engine::Task<> LoadConfigs() override { return engine::Task<>::FromResult(); }
    void LoadConfigsNow() override {}
    IConfig* GetConfig(std::type_index type, const std::string& typeName) override {
        if (auto kept = served.find(type); kept != served.end()) return dynamic_cast<IConfig*>(kept->second);
        auto it = configs.find(type);
        if (it == configs.end()) {
            throw engine::KeyNotFoundException("The given key '" + typeName + "' was not present in the dictionary.");
        }
        return dynamic_cast<IConfig*>(it->second.get());
    }
};

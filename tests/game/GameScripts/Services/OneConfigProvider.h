/*
 * Holds a single data asset and hands it out by type, with loading calls that finish at once, so
 * there is nothing to wait for.
 */
#pragma once
// Serves one loaded config, as the configs provider does after start-up loaded the label.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

struct OneConfigProvider : IConfigsProvider {
    std::unique_ptr<engine::DataAsset> config;
    void LoadConfigs(std::function<void()> done) override { done(); }
    engine::Task<> LoadConfigs() override { return engine::Task<>::FromResult(); }
    void LoadConfigsNow() override {}
    IConfig* GetConfig(std::type_index type, const std::string& typeName) override {
        // Compares the asset's dynamic type, so asking for one of its base classes throws as well,
        // as does an empty config.
        if (!config || std::type_index(typeid(*config)) != type) {
            throw engine::KeyNotFoundException("The given key '" + typeName + "' was not present in the dictionary.");
        }
        return dynamic_cast<IConfig*>(config.get());
    }
};

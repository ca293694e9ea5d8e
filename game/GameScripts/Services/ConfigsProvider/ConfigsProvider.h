/*
 * Stores one entry per config class, filled by any of the three load forms and searched linearly
 * by GetConfig. The assets provider must be injected through Construct before the first load.
 */
#pragma once
#include <string>
#include <vector>

#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

class IAssetsProvider;
namespace engine {
class Object;
}

class ConfigsProvider : public IConfigsProvider {
public:
    static constexpr const char* ConfigsLabel = "configs";

    void LoadConfigs(std::function<void()> done) override;
    engine::Task<> LoadConfigs() override;
    void LoadConfigsNow() override;
    IConfig* GetConfig(std::type_index type, const std::string& typeName) override;
    using IConfigsProvider::GetConfig;

private:
    INJECTION_ACCESS
    void Construct(IAssetsProvider* provider) { assetsProvider = provider; }
    // Keeps every asset that is a config under its own class; a second config of one class raises.
    void AddConfigs(const std::vector<engine::Object*>& assets);

    struct Entry {
        std::type_index type;
        // A borrowed pointer to the loaded asset; nothing here deletes it, so it is valid only as
        // long as the asset is.
        IConfig* config;
    };
    IAssetsProvider* assetsProvider = nullptr;
    std::vector<Entry> configs;
};

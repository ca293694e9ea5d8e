#pragma once
// A config that maps an id enumeration to entries, filled by the designers (as two parallel lists).
#include <string>

#include "engine/core/Object.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Configs/IConfig.h"
#include "game/GameScripts/Utilities/SerializedDictionary.h"

template <class TConfig, class TId>
class ConfigsContainerDictionary : public engine::DataAsset, public IConfig {
public:
    using ConfigsDictionary = SerializedDictionary<TId, TConfig>;

    ConfigsDictionary& Configs() { return configs; }
    const ConfigsDictionary& Configs() const { return configs; }
    void SetConfigs(ConfigsDictionary value) { configs = std::move(value); }

    // The entry of the id; an id the designers did not fill raises the missing-key error.
    TConfig& GetConfig(TId id) {
        TConfig* entry = nullptr;
        if (!configs.TryGetValue(id, entry)) {
            throw engine::KeyNotFoundException("The given key '" + std::to_string(static_cast<long long>(id)) +
                                               "' was not present in the dictionary.");
        }
        return *entry;
    }
    bool Contains(TId id) const { return configs.ContainsKey(id); }
    bool Contains(const TConfig& entry) const {
        for (const auto& [id, value] : configs) {
            if (&value == &entry) return true;
        }
        return false;
    }

    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "Configs", configs); }

private:
    ConfigsDictionary configs;
};

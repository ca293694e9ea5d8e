#pragma once
// A config that keeps its entries in the designers' order, which the game uses as an order.
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Configs/IConfig.h"

template <class TConfig>
class ConfigsContainerList : public engine::DataAsset, public IConfig {
public:
    std::vector<TConfig>& Configs() { return configs; }
    const std::vector<TConfig>& Configs() const { return configs; }
    void SetConfigs(std::vector<TConfig> value) { configs = std::move(value); }

    bool Contains(const TConfig& entry) const {
        for (const auto& value : configs) {
            if (&value == &entry) return true;
        }
        return false;
    }

    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "Configs", configs); }

private:
    std::vector<TConfig> configs;
};

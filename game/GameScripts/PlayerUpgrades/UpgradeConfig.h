#pragma once
// The designers' entry of one upgrade: what the popup shows of it, the price of leaving each level and the
// value it has at each level. Known to the game as PlayerUpgradesConfig::UpgradeConfig.
#include <cstdint>
#include <string>

#include "engine/assets/AssetLink.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValueFloat.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValuePrice.h"

class UpgradeConfig {
public:
    UpgradeId Id = UpgradeId::RecruitingSpeed;
    engine::AssetLink<engine::Sprite> Icon;
    std::string Title;
    // Two placeholders: the value now and the value after the next level.
    std::string Description;
    RulesValuePrice Price;
    RulesValueFloat Value;
    // The shown values only are multiplied.
    bool UseFakeVisualValueMultiplier = false;
    float FakeVisualValueMultiplier = 1.0f;

    bool IsLastLevel(std::int32_t level) const { return Value.IsLastLevel(level); }
    std::int32_t LastLevel() const { return Value.MaxLevel; }

    void VisitFields(engine::FieldVisitor& v);
};

/*
 * Declares the settings of an upgrade mission on top of the common mission fields, with two
 * enumerations whose valid ranges are given to the engine at the end of the file.
 */
#pragma once
// The config of a mission of kind UpgradeSkillMission: an upgrade to a level, or a number of upgrades.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"

class UpgradeSkillMissionConfig : public MissionConfig {
public:
    enum class UpgradeType : std::int32_t { Level = 0, Times = 1, TimesAny = 2 };
    enum class TutorialType : std::int32_t { None = 0, Forced = 1, Highlight = 2, ForcedNoClose = 3 };
    UpgradeType UpgradingType = UpgradeType::Level;
    ::UpgradeId UpgradeId = ::UpgradeId::RecruitingSpeed;
    TutorialType Tutorial = TutorialType::None;
    bool HideUIElements = false;

    std::string ScriptName() const override { return "UpgradeSkillMission"; }
    void VisitFields(engine::FieldVisitor& v) override;
};

// The bounds are written by hand: a fourth UpgradeType with value 3 would need the range 0 to 3.
template <>
struct engine::EnumTraits<UpgradeSkillMissionConfig::UpgradeType> : engine::EnumRange<0, 2> {};

template <>
struct engine::EnumTraits<UpgradeSkillMissionConfig::TutorialType> : engine::EnumRange<0, 3> {};

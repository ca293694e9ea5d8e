/*
 * Derives a region's number, successor and experience levels from its place in the ordered list.
 * IndexOf does the searching, and each caller turns its -1 into its own answer for an absent
 * region, so reordering the list changes the levels.
 */
#include "game/GameScripts/Levels/AreasConfig.h"

#include "engine/data/TypeRegistry.h"

std::int32_t AreasConfig::IndexOf(AreaId id) const {
    const auto& list = Configs();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Id == id) return static_cast<std::int32_t>(i);
    }
    return -1;
}

const AreaConfig* AreasConfig::GetConfig(AreaId id) const {
    const std::int32_t index = IndexOf(id);
    return index < 0 ? nullptr : &Configs()[static_cast<std::size_t>(index)];
}

std::int32_t AreasConfig::GetAreaNumber(AreaId id) const { return IndexOf(id) + 1; }

AreaId AreasConfig::GetNextAreaConfig(AreaId id) const {
    const std::int32_t index = IndexOf(id);
    // With three entries, index 2 gives None, since 3 is past the end.
    if (index < 0 || index + 1 >= static_cast<std::int32_t>(Configs().size())) return AreaId::None;
    return Configs()[static_cast<std::size_t>(index + 1)].Id;
}

std::int32_t AreasConfig::GetExpLevelToCapture(AreaId id) const {
    const std::int32_t index = IndexOf(id);
    // The first region needs level 2 and the fourth, index 3, level 5.
    return index < 0 ? 1 : index + 2;
}

void AreasConfig::VisitFields(engine::FieldVisitor& v) {
    ConfigsContainerList<AreaConfig>::VisitFields(v);
    engine::Field(v, "EnemyColor", EnemyColor);
    engine::Field(v, "AllyColor", AllyColor);
    engine::Field(v, "MaxAreasCount", MaxAreasCount);
}

ENGINE_REGISTER_TYPE(AreasConfig, "AreasConfig", "")

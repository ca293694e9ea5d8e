#pragma once
// The regions in the order they are captured, and the colours of their zone markings. Every lookup searches
// the list in order.
#include <cstdint>

#include "engine/math/Color.h"
#include "game/GameScripts/Configs/ConfigsContainerList.h"
#include "game/GameScripts/Levels/AreaConfig.h"
#include "game/GameScripts/Levels/AreaId.h"

class AreasConfig : public ConfigsContainerList<AreaConfig> {
public:
    using AreaConfig = ::AreaConfig;

    engine::Color EnemyColor;
    engine::Color AllyColor;
    // Kept for the designers; the game does not read it.
    std::int32_t MaxAreasCount = 50;

    // The entry, or none.
    const AreaConfig* GetConfig(AreaId id) const;
    // 1-based place in the list; 0 when absent.
    std::int32_t GetAreaNumber(AreaId id) const;
    // The id after the given one; None for the last entry or an absent one.
    AreaId GetNextAreaConfig(AreaId id) const;
    // The list index + 2; 1 when absent.
    std::int32_t GetExpLevelToCapture(AreaId id) const;
    std::int32_t GetExpLevelToUnlock(AreaId id) const { return GetExpLevelToCapture(id) - 1; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The list index, or -1.
    std::int32_t IndexOf(AreaId id) const;
};

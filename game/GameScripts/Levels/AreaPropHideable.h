#pragma once
// A prop shown or hidden by its region's state (a flag that only a region in play shows).
#include <cstdint>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Levels/AreaProp.h"

class AreaPropHideable : public AreaProp {
public:
    enum class HideType : std::int32_t { HideWhenLocked = 0, HideWhenUnlocked = 1 };

    HideType Hide() const { return hideType; }
    void SetHideType(HideType value) { hideType = value; }

    void SetLocked() override;
    void SetUnlocked() override;
    void SetCaptured() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    HideType hideType = HideType::HideWhenLocked;
};

template <>
struct engine::EnumTraits<AreaPropHideable::HideType> : engine::EnumRange<0, 1> {};

#pragma once
// An idle upgrade without a last level: its value grows linearly for ever.
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleData.h"

class IdleDataInfinite : public IdleData {
public:
    float initialValue = 0;
    float valueIncrement = 0;

    float Value(std::int32_t level) const override { return initialValue + valueIncrement * static_cast<float>(level); }
    bool IsLastLevel(std::int32_t) const override { return false; }
    std::int32_t LevelUp(std::int32_t level) const override { return level + 1; }

    void VisitFields(engine::FieldVisitor& v) override;
};

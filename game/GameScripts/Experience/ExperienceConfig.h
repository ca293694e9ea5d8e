#pragma once
// The experience steps of the levels: the levels of the experience bar and, through the areas config's order,
// the amounts that capture the regions. Sums are single precision, as the thresholds are compared.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Configs/IConfig.h"

class ExperienceConfig : public engine::DataAsset, public IConfig {
public:
    // The steps 200, 1500, 10000.
    ExperienceConfig();

    const std::vector<float>& Experiences() const { return experiences; }
    void SetExperiences(std::vector<float> value) { experiences = std::move(value); }
    float AfterAddValue() const { return afterAddValue; }
    void SetAfterAddValue(float value) { afterAddValue = value; }
    // The closed gate's text, with one placeholder for "current/target".
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }

    // The sum of the first `level` steps (afterAddValue beyond the list); 0 for a level of 0 or below.
    float GetAccumulatedExp(std::int32_t level) const;
    // previousExp: the sum without the last step.
    float GetAccumulatedExp(std::int32_t level, float& previousExp) const;
    // The whole steps that exp covers. Beyond the list each afterAddValue is one more level; with an
    // afterAddValue of 0 or below there is no level beyond the list (a division by it would be no number).
    std::int32_t GetLevel(float exp) const;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    float Step(std::int32_t index) const;

    std::vector<float> experiences;
    float afterAddValue = 0.0f;
    std::string description;
};

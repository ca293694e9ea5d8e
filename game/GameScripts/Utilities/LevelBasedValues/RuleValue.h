#pragma once
// One rule of a level-based value: covers the levels up to ToLevel and computes the value by its calculation
// type. The blend types (Linear, Curve, Easings) go from ValueMin at the rule's first level to ValueMax at
// ToLevel; the formula types compute from the absolute level.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"
#include "engine/render/AnimationCurve.h"
#include "game/GameScripts/Utilities/Easing/EasingFunction.h"

template <>
struct engine::EnumTraits<EasingFunction::Ease> : engine::EnumRange<0, EasingFunction::EaseCount - 1> {};

// RuleValue<T>::CalculationType; one enumeration for every value type, so documents store the same numbers.
enum class RuleCalculationType : std::int32_t {
    Single = 0,
    Linear = 1,
    Curve = 2,
    Easings = 3,
    ExponentialFormula = 4,
    LinearFormula = 5,
    Increment = 6,
};

template <>
struct engine::EnumTraits<RuleCalculationType> : engine::EnumRange<0, 6> {};

template <class T>
class RuleValue {
public:
    using CalculationType = RuleCalculationType;

    virtual ~RuleValue() = default;

    // A type outside the enumeration is an ArgumentOutOfRangeException.
    T Evaluate(std::int32_t level, std::int32_t fromLevel) const {
        switch (Type) {
            case CalculationType::Single: return ValueMin;
            case CalculationType::Linear: return EvaluateLinear(level, fromLevel);
            case CalculationType::Curve: return EvaluateCurve(level, fromLevel);
            case CalculationType::Easings: return EvaluateEasing(level, fromLevel);
            case CalculationType::ExponentialFormula: return EvaluateExponentialFormula(level);
            case CalculationType::LinearFormula: return EvaluateLinearFormula(level);
            case CalculationType::Increment: return EvaluateIncrement(level);
        }
        throw engine::ArgumentOutOfRangeException("Type", std::to_string(static_cast<std::int32_t>(Type)));
    }

    // (level - fromLevel) / (ToLevel - fromLevel) in single precision, not clamped. A rule of one level has no
    // span to blend over: its level counts as the rule's start, so the blends give ValueMin.
    float GetNormalizedLevel(std::int32_t level, std::int32_t fromLevel) const {
        float span = static_cast<float>(ToLevel) - static_cast<float>(fromLevel);
        if (span == 0.0f) return 0.0f;
        return (static_cast<float>(level) - static_cast<float>(fromLevel)) / span;
    }

    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "Type", Type);
        engine::Field(v, "ValueMin", ValueMin);
        engine::Field(v, "ValueMax", ValueMax);
        engine::Field(v, "ValueCurve", ValueCurve);
        engine::Field(v, "ValueEasing", ValueEasing);
        engine::Field(v, "Multiplier", Multiplier);
        engine::Field(v, "LevelOffset", LevelOffset);
        engine::Field(v, "ToLevel", ToLevel);
    }

    CalculationType Type = CalculationType::Single;
    T ValueMin{};
    T ValueMax{};
    engine::AnimationCurve ValueCurve;
    EasingFunction::Ease ValueEasing = EasingFunction::Ease::EaseInQuad;
    double Multiplier = 1.25;
    double LevelOffset = 1.0;
    std::int32_t ToLevel = 1;

protected:
    virtual T EvaluateLinear(std::int32_t level, std::int32_t fromLevel) const = 0;
    virtual T EvaluateCurve(std::int32_t level, std::int32_t fromLevel) const = 0;
    virtual T EvaluateEasing(std::int32_t level, std::int32_t fromLevel) const = 0;
    virtual T EvaluateExponentialFormula(std::int32_t level) const = 0;
    virtual T EvaluateLinearFormula(std::int32_t level) const = 0;
    virtual T EvaluateIncrement(std::int32_t level) const = 0;
};


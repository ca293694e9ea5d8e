#pragma once
// A rule set: consecutive rules in ascending ToLevel, each covering the levels after the previous rule's
// ToLevel. MaxLevel is the highest level callers let the value reach; it is independent of the rules.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"

template <class T, class Rule>
class RulesValue {
public:
    virtual ~RulesValue() = default;

    virtual std::vector<Rule>& Rules() = 0;
    virtual const std::vector<Rule>& Rules() const = 0;
    virtual void SetRules(std::vector<Rule> rules) = 0;

    // The value at the level, from the rule that covers it.
    T Evaluate(std::int32_t level) const {
        const Rule& rule = GetRule(level);
        const Rule* previous = nullptr;
        std::int32_t fromLevel = TryGetPreviousRule(rule, previous) ? previous->ToLevel + 1 : 1;
        return rule.Evaluate(level, fromLevel);
    }

    bool IsLastLevel(std::int32_t level) const { return level >= MaxLevel; }

    // The first rule whose ToLevel reaches the level, else the last rule. A set without rules is an
    // InvalidOperationException.
    const Rule& GetRule(std::int32_t level) const {
        const std::vector<Rule>& rules = Rules();
        if (rules.empty()) throw engine::InvalidOperationException("RulesValue::GetRule: the rule set has no rules");
        for (const Rule& rule : rules) {
            if (rule.ToLevel >= level) return rule;
        }
        return rules.back();
    }

    // The rule before the given one (which must be one of this set's); false for the first rule.
    bool TryGetPreviousRule(const Rule& rule, const Rule*& previous) const {
        const std::vector<Rule>& rules = Rules();
        previous = nullptr;
        for (std::size_t i = 1; i < rules.size(); ++i) {
            if (&rules[i] == &rule) {
                previous = &rules[i - 1];
                return true;
            }
        }
        return false;
    }

    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "MaxLevel", MaxLevel);
        engine::Field(v, "EditorNameInParent", EditorNameInParent);
        engine::Field(v, "Rules", Rules());
    }

    std::int32_t MaxLevel = 1;
    // For the designers' editor only.
    std::string EditorNameInParent;
};

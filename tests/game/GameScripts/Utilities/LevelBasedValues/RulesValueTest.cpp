/*
 * Checks how rules turn a level into a float or a price, and how a set of rules finds the one that
 * covers a level. The float and price helpers build rules, which a test either evaluates directly
 * with an explicit first level or hands to a set that works out the first level from the rule
 * before. Most expectations sit in tables of cases, so a new calculation type needs a row in both
 * the float and the price table. The last test covers a plain range of levels, including the
 * largest int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Utilities/LevelBasedValues/LevelsRange.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValueFloat.h"
#include "game/GameScripts/Utilities/LevelBasedValues/RulesValuePrice.h"

namespace {

using Type = RuleCalculationType;
constexpr CurrencyId Bills = CurrencyId::Bills;
constexpr CurrencyId Gems = CurrencyId::Gems;

// The defaults serve the formula types: an offset of 1 makes level 1 the point where the
// exponential factor is 1.25^0 = 1. Linear, curve and easing rows go by min, max and toLevel
// instead.
RuleFloat FloatRule(Type type, float min, float max, int toLevel, double multiplier = 1.25, double offset = 1.0) {
    RuleFloat rule;
    rule.Type = type;
    rule.ValueMin = min;
    rule.ValueMax = max;
    rule.ToLevel = toLevel;
    rule.Multiplier = multiplier;
    rule.LevelOffset = offset;
    return rule;
}

RulePrice PriceRule(Type type, Price min, Price max, int toLevel, double multiplier = 1.25, double offset = 1.0) {
    RulePrice rule;
    rule.Type = type;
    rule.ValueMin = min;
    rule.ValueMax = max;
    rule.ToLevel = toLevel;
    rule.Multiplier = multiplier;
    rule.LevelOffset = offset;
    return rule;
}

RulesValueFloat FloatSet(std::vector<RuleFloat> rules) {
    RulesValueFloat set;
    set.SetRules(std::move(rules));
    return set;
}

RulesValuePrice PriceSet(std::vector<RulePrice> rules) {
    RulesValuePrice set;
    set.SetRules(std::move(rules));
    return set;
}

}  // namespace

// A rule starts one level after the ToLevel of the rule before it, so the second one covers 6 to
// 10 and level 8 gives 100 + 4 x (8 - 6) / (10 - 6) = 102. Level 12 lies past both rules and still
// gets the last one, held at its maximum of 104.
TEST(RulesValue, LevelsFindTheirRuleAndItsFirstLevel) {
    // A gives its level offset from 1; B from 6: both linear from 0 to their own span.
    RulesValueFloat set = FloatSet({FloatRule(Type::Linear, 0, 4, 5), FloatRule(Type::Linear, 100, 104, 10)});
    struct Case {
        int level;
        int rule;
        float value;
    };
    const std::vector<Case> cases = {{3, 0, 2.0f}, {5, 0, 4.0f}, {6, 1, 100.0f}, {8, 1, 102.0f}, {12, 1, 104.0f}};
    for (const Case& c : cases) {
        // Compares addresses, so GetRule has to return the stored rule itself and not an equal
        // copy.
        EXPECT_EQ(&set.GetRule(c.level), &set.Rules()[static_cast<std::size_t>(c.rule)]) << c.level;
        EXPECT_FLOAT_EQ(set.Evaluate(c.level), c.value) << c.level;
    }
    const RuleFloat* previous = nullptr;
    EXPECT_FALSE(set.TryGetPreviousRule(set.Rules()[0], previous));
    EXPECT_TRUE(set.TryGetPreviousRule(set.Rules()[1], previous));
    EXPECT_EQ(previous, &set.Rules()[0]);

    set.MaxLevel = 10;
    EXPECT_FALSE(set.IsLastLevel(9));
    EXPECT_TRUE(set.IsLastLevel(10));
    EXPECT_TRUE(set.IsLastLevel(11));

    // A set without rules has nothing to fall back on, so evaluating it raises instead of
    // returning zero.
    RulesValueFloat empty;
    EXPECT_THROW(empty.Evaluate(1), engine::InvalidOperationException);
}

TEST(RuleFloat, EveryCalculationType) {
    RuleFloat curve = FloatRule(Type::Curve, 10, 20, 5);
    // The curve reaches 2 at its end, so level 4 reads 1.5 at 0.75 of the span and must be cut to
    // 1, giving 20. Level 2 reads 0.5 and gives 15.
    curve.ValueCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    RuleFloat easing = FloatRule(Type::Easings, 10, 20, 5);
    easing.ValueEasing = EasingFunction::Ease::EaseInQuad;
    struct Case {
        const char* name;
        RuleFloat rule;
        int level;
        float expected;
    };
    // Easing is not clamped as linear is: level 9 of a 1 to 5 span is at 2, squared 4, so 10 + 10
    // x 4 = 50. Exponential at level 3 is 100 x 1.25^2, the linear formula at 4 is 10 x (4 - 1) x
    // 1.5, and increment at 3 is 5 + 3 x 2. A span of one level has zero length and yields the
    // minimum.
    const std::vector<Case> cases = {
        {"single", FloatRule(Type::Single, 7, 20, 5), 3, 7.0f},
        {"linear first", FloatRule(Type::Linear, 10, 20, 5), 1, 10.0f},
        {"linear middle", FloatRule(Type::Linear, 10, 20, 5), 3, 15.0f},
        {"linear last", FloatRule(Type::Linear, 10, 20, 5), 5, 20.0f},
        {"linear below", FloatRule(Type::Linear, 10, 20, 5), 0, 10.0f},
        {"linear above", FloatRule(Type::Linear, 10, 20, 5), 9, 20.0f},
        {"curve clamps", curve, 4, 20.0f},
        {"curve middle", curve, 2, 15.0f},
        {"easing middle", easing, 3, 12.5f},
        {"easing extrapolates", easing, 9, 50.0f},
        {"exponential first", FloatRule(Type::ExponentialFormula, 100, 0, 1), 1, 100.0f},
        {"exponential", FloatRule(Type::ExponentialFormula, 100, 0, 1), 3, 156.25f},
        {"linear formula", FloatRule(Type::LinearFormula, 10, 0, 1, 1.5), 4, 45.0f},
        {"increment", FloatRule(Type::Increment, 5, 0, 1, 2.0), 3, 11.0f},
        {"one-level span", FloatRule(Type::Linear, 10, 20, 1), 1, 10.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.rule.Evaluate(c.level, 1), c.expected) << c.name;

    RuleFloat bad = FloatRule(static_cast<Type>(9), 1, 2, 3);
    EXPECT_THROW(bad.Evaluate(1, 1), engine::ArgumentOutOfRangeException);
}

TEST(RulePrice, EveryCalculationType) {
    RulePrice curve = PriceRule(Type::Curve, {{Bills, 100}}, {{Bills, 200}}, 3);
    curve.ValueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    RulePrice easing = PriceRule(Type::Easings, {{Bills, 100}}, {{Bills, 200}}, 3);
    struct Case {
        const char* name;
        RulePrice rule;
        int level;
        Price expected;
    };
    // Prices hold whole amounts, so 156.25 becomes 156. In the row truncated twice, 3 x (1 - 0.5)
    // = 1.5 is cut to 1 before 1 x 1.5 is cut to 1 again; a single cut of 2.25 would give 2.
    // Increment adds its 3 x 2 = 6 as Bills, even when the base price is in Gems.
    const std::vector<Case> cases = {
        {"single", PriceRule(Type::Single, {{Gems, 4}}, {}, 3), 2, {{Gems, 4}}},
        {"linear", PriceRule(Type::Linear, {{Bills, 100}}, {{Bills, 200}}, 3), 2, {{Bills, 150}}},
        {"linear above", PriceRule(Type::Linear, {{Bills, 100}}, {{Bills, 200}}, 3), 7, {{Bills, 200}}},
        {"curve", curve, 2, {{Bills, 150}}},
        {"easing", easing, 2, {{Bills, 125}}},
        {"exponential", PriceRule(Type::ExponentialFormula, {{Bills, 100}}, {}, 1), 3, {{Bills, 156}}},
        {"linear formula", PriceRule(Type::LinearFormula, {{Bills, 10}}, {}, 1, 1.5), 4, {{Bills, 45}}},
        {"linear formula at 1", PriceRule(Type::LinearFormula, {{Bills, 10}}, {}, 1, 1.5), 1, {{Bills, 0}}},
        {"truncated twice", PriceRule(Type::LinearFormula, {{Bills, 3}}, {}, 1, 1.5, 0.5), 1, {{Bills, 1}}},
        {"increment", PriceRule(Type::Increment, {{Gems, 5}}, {}, 1, 2.0), 3, {{Gems, 5}, {Bills, 6}}},
        {"one-level span", PriceRule(Type::Linear, {{Bills, 100}}, {{Bills, 200}}, 1), 1, {{Bills, 100}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule.Evaluate(c.level, 1), c.expected) << c.name;
}

TEST(RulePrice, SingleHandsOutACopy) {
    RulesValuePrice set = PriceSet({PriceRule(Type::Single, {{Bills, 10}}, {}, 5)});
    Price price = set.Evaluate(2);
    // Changing the returned price must not reach the rule's ValueMin, or later evaluations would
    // be dearer.
    price.TryAdd(Currency(Bills, 90));
    EXPECT_EQ(set.Evaluate(2), (Price{{Bills, 10}}));
    EXPECT_EQ(set.Rules()[0].ValueMin, (Price{{Bills, 10}}));
}

TEST(LevelsRange, RangeOfLevels) {
    LevelsRange range;
    EXPECT_EQ(range.LevelUp(10), 10);
    EXPECT_EQ(range.LevelUp(4), 5);
    EXPECT_FALSE(range.Contains(0));
    EXPECT_TRUE(range.Contains(10));
    // The default range runs from 1 to 10, so level 4 is (4 - 1) / (10 - 1) of the way.
    EXPECT_NEAR(range.GetNormalizedLevel(4), 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(range.IsLastLevel(11));
    EXPECT_EQ(range.LastLevel(), 10);
    range.SetRange({3, 2147483647});
    // Adding one to the largest int would overflow, so the top level has to stay where it is.
    EXPECT_EQ(range.LevelUp(2147483647), 2147483647);
}

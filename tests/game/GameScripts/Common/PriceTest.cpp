/*
 * Checks Price, an ordered list of currency amounts: comparison, equality, arithmetic, copying,
 * lookup, interpolation and the applying of operations. Amounts are unsigned 64-bit numbers, so
 * much of the code is about where a result stops at a limit and where it wraps around. Most tests
 * work on plain values. Only applying operations needs the engine fixture and a locator, because
 * each operation asks for its services even when its amount is fixed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Common/PriceOperations.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Utilities/Extensions/PriceExtensions.h"

namespace {

constexpr CurrencyId Bills = CurrencyId::Bills;
constexpr CurrencyId Gems = CurrencyId::Gems;
constexpr CurrencyId Intel = CurrencyId::Intel;

using Op = PriceOperations::PriceOperation;

// Each operation injects its services on its first read; fixed amounts need none behind the keys.
class PriceOperationsApplied : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* locator = engine::GameObject::Create("locator")->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        // Null is enough because fixed amounts never use the service, but the key has to exist: a
        // missing one would make the first read throw.
        locator->RegisterService<PlayerUpgradesHelper>(nullptr);
        locator->RegisterService<ICurrencyManager>(nullptr);
    }
};

}  // namespace

TEST(Price, ComparisonsLookOnlyAtTheCurrenciesOfTheRightSide) {
    struct Case {
        Price a, b;
        bool greater, greaterOrEqual, less, lessOrEqual;
    };
    // An operator holds when it holds for each currency on the right, with a missing entry on the
    // left counted as 0. An empty right side satisfies >= and <= but neither strict form. {Bills
    // 6} against {Bills 5, Gems 0} is not greater, since 0 > 0 fails, and not less or equal, since
    // 6 > 5, so no operator can be written as the negation of another.
    const std::vector<Case> cases = {
        {{{Bills, 10}}, {}, false, true, false, true},
        {{}, {{Bills, 0}}, false, true, false, true},
        {{{Bills, 5}, {Gems, 1}}, {{Bills, 5}}, false, true, false, true},
        {{{Bills, 5}}, {{Bills, 5}, {Gems, 1}}, false, false, false, true},
        {{{Bills, 9}, {Gems, 0}}, {{Bills, 10}}, false, false, true, true},
        {{{Bills, 6}}, {{Bills, 5}, {Gems, 0}}, false, true, false, false},
        {{{Bills, 6}, {Gems, 2}}, {{Gems, 1}, {Bills, 5}}, true, true, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(c.a > c.b, c.greater) << "case " << i;
        EXPECT_EQ(c.a >= c.b, c.greaterOrEqual) << "case " << i;
        EXPECT_EQ(c.a < c.b, c.less) << "case " << i;
        EXPECT_EQ(c.a <= c.b, c.lessOrEqual) << "case " << i;
    }
}

TEST(Price, EqualityIgnoresOrderButNotMissingEntries) {
    EXPECT_TRUE((Price{{Bills, 1}, {Gems, 2}} == Price{{Gems, 2}, {Bills, 1}}));
    // Unlike the ordering operators, equality does not treat a missing entry as 0.
    EXPECT_FALSE((Price{{Bills, 1}} == Price{{Bills, 1}, {Gems, 0}}));
    EXPECT_TRUE((Price{{Bills, 1}} != Price{{Bills, 2}}));
    Price p{{Bills, 1}};
    EXPECT_TRUE(Price::Equals(nullptr, nullptr));
    EXPECT_FALSE(Price::Equals(&p, nullptr));
    EXPECT_TRUE(Price::Equals(&p, &p));
}

TEST(Price, ArithmeticKeepsOrderAndTruncates) {
    struct Case {
        const char* name;
        Price result;
        Price expected;
        std::string text;
    };
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // Subtraction stops at 0 and adds no entry for a currency the left side lacks, while addition
    // appends it after the left entries. A floating factor truncates and is held within the range:
    // 7 * 0.99 = 6.93 gives 6. An integer factor wraps instead: 2^63 * 2 gives 0, and -1 widens to
    // 2^64 - 1, so 3 * -1 becomes 2^64 - 3.
    const std::vector<Case> cases = {
        {"sub stops at 0", Price{{Bills, 5}} - Price{{Bills, 7}, {Gems, 3}}, {{Bills, 0}}, "Bills: 0"},
        {"add appends", Price{{Bills, 5}} + Price{{Gems, 3}}, {{Bills, 5}, {Gems, 3}}, "Bills: 5, Gems: 3"},
        {"add keeps a first", Price{{Gems, 3}} + Price{{Bills, 5}}, {{Gems, 3}, {Bills, 5}}, "Gems: 3, Bills: 5"},
        {"add sums", Price{{Gems, 3}} + Price{{Gems, 4}}, {{Gems, 7}}, "Gems: 7"},
        {"half", Price{{Bills, 7}} * 0.5, {{Bills, 3}}, "Bills: 3"},
        {"nearly one", Price{{Bills, 7}} * 0.99, {{Bills, 6}}, "Bills: 6"},
        {"negative factor", Price{{Bills, 7}} * -2.0, {{Bills, 0}}, "Bills: 0"},
        {"huge factor", Price{{Bills, 7}} * 1e300, {{Bills, max}}, "Bills: 18446744073709551615"},
        {"unsigned wraps", Price{{Bills, 1ull << 63}} * std::uint64_t{2}, {{Bills, 0}}, "Bills: 0"},
        {"int widens", Price{{Bills, 3}} * std::int32_t{-1}, {{Bills, 0ull - 3}}, "Bills: 18446744073709551613"},
        {"empty", Price{} + Price{}, {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
        // Equality ignores the order of entries, so only the text proves that the order was kept.
        EXPECT_EQ(c.result.ToString(), c.text) << c.name;
    }
}

TEST(Price, EntriesAreNeverShared) {
    Price one = Price::One();
    Price other = Price::One();
    Currency* bills = nullptr;
    ASSERT_TRUE(one.TryGet(Bills, bills));
    // The pointer leads into the price's own entry, so this changes one directly. The other price
    // from One must keep its 1.
    bills->Add(5);
    EXPECT_EQ(one, (Price{{Bills, 6}}));
    EXPECT_EQ(other, (Price{{Bills, 1}}));

    Price copy(one);
    copy.TryAdd(Currency(Bills, 1));
    EXPECT_EQ(one, (Price{{Bills, 6}}));
    std::vector<Currency> source = {Currency(Gems, 2)};
    Price fromList(source);
    fromList.TryReduce(Currency(Gems, 1));
    EXPECT_EQ(source[0].Amount(), 2u);
    EXPECT_EQ(fromList, (Price{{Gems, 1}}));
}

TEST(Price, LookupsTakeTheFirstEntryOfAnId) {
    // Duplicate ids are kept as given. Lookups stop at the first Gems entry, so the 9 is never
    // found.
    Price price{{Bills, 0}, {Gems, 2}, {Gems, 9}};
    Currency* entry = nullptr;
    ASSERT_TRUE(price.TryGet(Gems, entry));
    EXPECT_EQ(entry->Amount(), 2u);
    EXPECT_FALSE(price.TryGet(Intel, entry));
    // A miss also clears the pointer, so the Gems entry found before is not left in it.
    EXPECT_EQ(entry, nullptr);
    EXPECT_TRUE(price.Contains(Bills));
    // The amount of 100 matches neither Gems entry: only the id counts.
    EXPECT_TRUE(price.Contains(Currency(Gems, 100)));
    // Reducing a currency that is not held does nothing and adds no entry.
    price.TryReduce(Currency(Intel, 5));
    EXPECT_EQ(price.Currencies.size(), 3u);
    EXPECT_FALSE(price.IsEmpty());
    EXPECT_TRUE((Price{{Bills, 0}}.IsPayedOut()));
    EXPECT_TRUE(Price().IsEmpty());
    price.Clear();
    EXPECT_TRUE(price.Currencies.empty());
}

TEST(Price, LerpNeverGoesBelowTheStart) {
    struct Case {
        Price a, b;
        float t;
        Price expected;
    };
    // The factor is held between 0 and 1, so 2 gives the end and -1 the start. From 100 down to 50
    // the difference stops at 0 and the result stays 100. A currency found only in the start keeps
    // its amount, and one found only in the end grows from 0: half of 9 is 4.5, cut to 4.
    const std::vector<Case> cases = {
        {{{Bills, 100}}, {{Bills, 200}}, 0.5f, {{Bills, 150}}},
        {{{Bills, 100}}, {{Bills, 200}}, 2.0f, {{Bills, 200}}},
        {{{Bills, 100}}, {{Bills, 200}}, -1.0f, {{Bills, 100}}},
        {{{Bills, 100}}, {{Bills, 50}}, 0.5f, {{Bills, 100}}},
        {{{Bills, 100}, {Intel, 4}}, {{Gems, 9}}, 0.5f, {{Bills, 100}, {Intel, 4}, {Gems, 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PriceExtensions::Lerp(c.a, c.b, c.t), c.expected) << c.t;
}

TEST_F(PriceOperationsApplied, ApplyOperationsChangesOnlyCurrenciesItHolds) {
    PriceOperations operations;
    // Applied in list order: Bills goes 11 + 4 = 15, then 15 / 3 = 5, whereas dividing first would
    // give 7. Gems is not held, so its operation is skipped. Intel stops at 0 for 20 - 50, and
    // dividing that by 0 leaves 0.
    operations.Operations = {
        Op(Gems, Op::OperationAmountType::Value, 3, 0, Op::OperationType::Multiply),
        Op(Bills, Op::OperationAmountType::Value, 4, 0, Op::OperationType::Add),
        Op(Bills, Op::OperationAmountType::Value, 3, 0, Op::OperationType::Divide),
        Op(Intel, Op::OperationAmountType::Value, 50, 0, Op::OperationType::Subtract),
        Op(Intel, Op::OperationAmountType::Value, 0, 0, Op::OperationType::Divide),
    };
    Price price{{Bills, 11}, {Intel, 20}};
    price.ApplyOperations(operations);
    EXPECT_EQ(price, (Price{{Bills, 5}, {Intel, 0}}));

    PriceOperations bad;
    bad.Operations = {Op(Bills, Op::OperationAmountType::Value, 1, 0, Op::OperationType::Add),
                      Op(Bills, Op::OperationAmountType::Value, 1, 0, static_cast<Op::OperationType>(7))};
    Price target{{Bills, 1}};
    EXPECT_THROW(target.ApplyOperations(bad), engine::ArgumentOutOfRangeException);
    // The Add before the unknown type has already been applied, and the exception does not undo
    // it. Callers cannot count on all or nothing.
    EXPECT_EQ(target, (Price{{Bills, 2}}));
}

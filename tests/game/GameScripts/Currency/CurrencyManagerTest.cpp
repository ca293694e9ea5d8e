/*
 * Checks the currency service against the saved record: taking over amounts, reporting changes,
 * claiming rewards, applying price operations and judging whether upgrades are affordable. A test
 * fills the record or the upgrades config first and then calls Initialize, which creates the live
 * currencies. From then on a change to a live currency raises its events, and the service's own
 * handlers bring the record up to date before later listeners run. Expected values are therefore
 * read from both the live currencies and the record.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "GameScripts/Currency/CurrencyFixture.h"

namespace {

using Op = PriceOperations::PriceOperation;
using OpType = Op::OperationType;
using AmountType = Op::OperationAmountType;

// Turns a price into plain pairs so that ids are compared too, since the comparison operators of
// Currency look at amounts alone. Order and repeated ids are kept.
std::vector<std::pair<CurrencyId, std::uint64_t>> Entries(const Price& price) {
    std::vector<std::pair<CurrencyId, std::uint64_t>> out;
    for (const Currency& c : price.Currencies) out.emplace_back(c.Id(), c.Amount());
    return out;
}

// Gives each operation the manager it reads amounts from, with null for the other service. This is
// done after the list has been moved into place, so the entries that will be applied are the ones
// set up.
PriceOperations Operations(std::vector<Op> list, ICurrencyManager* manager) {
    PriceOperations operations;
    operations.Operations = std::move(list);
    for (Op& op : operations.Operations) op.Construct(nullptr, manager);
    return operations;
}

}  // namespace

class Currencies : public CurrencyFixture {};

TEST_F(Currencies, StartUpTakesTheRecordAndItsHandlersHearEveryChangeFirst) {
    Record() = {};
    // Four different amounts, so that a mix-up between two currencies would show in the balance.
    Record().BillsAmount = 5;
    Record().IntelAmount = 6;
    Record().GemsAmount = 7;
    Record().ExperienceAmount = 8;
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(Entries(manager->GetBalance()),
              (decltype(Entries(Price())){{CurrencyId::Bills, 5}, {CurrencyId::Intel, 6}, {CurrencyId::Gems, 7},
                                          {CurrencyId::Experience, 8}}));

    // A later listener of the live currency (a view, a region) finds the record and the service's event done.
    std::vector<std::string> heard;
    manager->OnCurrencyChanged().Subscribe([&](CurrencyId id, std::uint64_t change) {
        heard.push_back("service " + ToString(id) + " " + std::to_string(change));
    });
    // These listeners subscribe after Initialize and so run behind the service's own handlers. The
    // text they store includes the record's Bills and Gems at that moment, which proves the record
    // was written first. The id is captured by value because the loop variable is gone by the time
    // an event comes.
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience}) {
        manager->GetCurrency(id).OnChanged.Subscribe([&, id](std::uint64_t change) {
            heard.push_back("view " + ToString(id) + " " + std::to_string(change) + " record " +
                            std::to_string(Record().BillsAmount) + "/" + std::to_string(Record().GemsAmount));
        });
    }
    manager->GetCurrency(CurrencyId::Bills).Add(10);
    // Only 7 Gems are there, so the amount stops at 0 while the event still reports 100.
    // Subtracting the reported change from the record would wrap around below zero.
    manager->GetCurrency(CurrencyId::Gems).Reduce(100);  // the record takes the amount left, not the change
    std::uint64_t increase = 0;
    // 6 times 3 is 18, and the event carries the increase of 12.
    manager->GetCurrency(CurrencyId::Intel).Multiply(3, increase);
    EXPECT_EQ(heard, (std::vector<std::string>{"service Bills 10", "view Bills 10 record 15/7", "service Gems 100",
                                               "view Gems 100 record 15/0", "service Intel 12",
                                               "view Intel 12 record 15/0"}));
    EXPECT_EQ(Record().IntelAmount, 18u);
    EXPECT_EQ(Record().ExperienceAmount, 8u);
}

TEST_F(Currencies, AnAbsentIdIsOutOfRangeAndNamesTheId) {
    // A pointer that is not null but never followed. Finding null afterwards shows that a failed
    // lookup clears the output instead of leaving it alone.
    Currency* found = reinterpret_cast<Currency*>(1);
    EXPECT_FALSE(manager->TryGetCurrency(CurrencyId::Bills, found));
    EXPECT_EQ(found, nullptr);
    try {
        manager->GetCurrency(CurrencyId::Gems);
        FAIL() << "no currency before Initialize";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "id");
        // The exception carries the id as a number in text form, which for Gems is 2.
        EXPECT_EQ(e.ActualValue(), "2");
    }
    manager->Initialize();
    EXPECT_TRUE(manager->TryGetCurrency(CurrencyId::Gems, found));
    // The lookup yields the live currency itself, not a copy as GetBalance does.
    EXPECT_EQ(found, &manager->GetCurrency(CurrencyId::Gems));
    // The ids run from 0 to 3, so 4 is the first value past the end.
    EXPECT_THROW(manager->GetCurrency(static_cast<CurrencyId>(4)), engine::ArgumentOutOfRangeException);
    try {
        CurrenciesConfig::GetTextSpriteIndex(static_cast<CurrencyId>(-1));
        FAIL() << "no sprite for -1";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "currencyId");
    }
    EXPECT_EQ(CurrenciesConfig::GetTextSpriteIndex(CurrencyId::Experience), 3);
}

TEST_F(Currencies, TheBalanceIsACopyAndReducingItStopsAtZero) {
    Record().BillsAmount = 50;
    manager->Initialize();
    Price balance = manager->GetBalance();
    balance.Currencies[0].Add(1000);
    EXPECT_EQ(Amount(CurrencyId::Bills), 50u);
    std::vector<std::uint64_t> changes;
    manager->GetCurrency(CurrencyId::Bills).OnChanged.Subscribe([&](std::uint64_t c) { changes.push_back(c); });
    // Entries for the same currency are applied one after another: 50 less 20 leaves 30, and 40
    // more stops at 0. The events report 20 and 40 as asked for, not the 30 that was really taken.
    manager->ReduceBalance(Price{{CurrencyId::Bills, 20}, {CurrencyId::Bills, 40}});
    EXPECT_EQ(Amount(CurrencyId::Bills), 0u);
    EXPECT_EQ(Record().BillsAmount, 0u);
    EXPECT_EQ(changes, (std::vector<std::uint64_t>{20, 40}));
}

TEST_F(Currencies, ARewardIsCreditedWhenClaimedZeroAmountsIncluded) {
    manager->Initialize();
    std::vector<std::pair<CurrencyId, std::uint64_t>> heard;
    manager->OnCurrencyChanged().Subscribe([&](CurrencyId id, std::uint64_t c) { heard.emplace_back(id, c); });
    manager->ClaimReward(Price{{CurrencyId::Bills, 1000}, {CurrencyId::Gems, 0}, {CurrencyId::Experience, 300}},
                         {1, 2, 3});
    // Nothing waits for the icons' flight: the record holds the whole reward at once.
    EXPECT_EQ(Record().BillsAmount, 1000u);
    EXPECT_EQ(Record().ExperienceAmount, 300u);
    // The Gems entry changes nothing but is still announced, with a change of 0.
    EXPECT_EQ(heard, (decltype(heard){{CurrencyId::Bills, 1000}, {CurrencyId::Gems, 0}, {CurrencyId::Experience, 300}}));
}

TEST_F(Currencies, OperationsInListOrderSeeTheEarlierOnes) {
    Record().BillsAmount = 100;
    manager->Initialize();
    // The percentage is taken of the amount after the add: 50 % of 200.
    PriceOperations operations = Operations({Op(CurrencyId::Bills, AmountType::Value, 100, 0, OpType::Add),
                                             Op(CurrencyId::Bills, AmountType::PercentFromPlayersCurrencyAmount, 0, 50,
                                                OpType::Subtract),
                                             Op(CurrencyId::Gems, AmountType::Value, 3, 0, OpType::Add),
                                             Op(CurrencyId::Gems, AmountType::Value, 4, 0, OpType::Multiply),
                                             Op(CurrencyId::Gems, AmountType::Value, 5, 0, OpType::Divide)},
                                            manager);
    // Bills go from 100 to 200 and lose half of that, ending at 100. Gems go from 0 to 3, then 12,
    // and 12 divided by 5 gives 2 because the remainder is dropped.
    manager->ApplyOperations(operations);
    EXPECT_EQ(Amount(CurrencyId::Bills), 100u);
    EXPECT_EQ(Amount(CurrencyId::Gems), 2u);

    PriceOperations flying = Operations({Op(CurrencyId::Bills, AmountType::Value, 100, 0, OpType::Add),
                                         Op(CurrencyId::Bills, AmountType::PercentFromPlayersCurrencyAmount, 0, 50,
                                            OpType::Subtract)},
                                        manager);
    manager->ApplyOperations(flying, {0, 0, 0});
    // Taking the percentage before the add would have removed 50 instead of 100 and left 150.
    EXPECT_EQ(Amount(CurrencyId::Bills), 100u) << "the add is credited before the percentage is worked out";

    PriceOperations unknown = Operations({Op(CurrencyId::Bills, AmountType::Value, 1, 0, static_cast<OpType>(7))},
                                         manager);
    EXPECT_THROW(manager->ApplyOperations(unknown), engine::ArgumentOutOfRangeException);
}

TEST_F(Currencies, AFlyingListWithAFaultIsRefusedBeforeAnyEntryIsApplied) {
    Record().BillsAmount = 100;
    manager->Initialize();
    struct Case {
        const char* name;
        Op faulty;
        bool outOfRange;  // otherwise not implemented
    };
    const std::vector<Case> cases = {
        {"absent id", Op(static_cast<CurrencyId>(9), AmountType::Value, 1, 0, OpType::Add), true},
        {"unknown operation", Op(CurrencyId::Gems, AmountType::Value, 1, 0, static_cast<OpType>(4)), true},
        {"multiply", Op(CurrencyId::Gems, AmountType::Value, 2, 0, OpType::Multiply), false},
        {"divide", Op(CurrencyId::Gems, AmountType::Value, 2, 0, OpType::Divide), false},
    };
    for (const Case& c : cases) {
        // The faulty entry stands last, behind two valid ones. If those were applied before the
        // fault was found, Bills would stand at 80 instead of 100.
        PriceOperations operations = Operations({Op(CurrencyId::Bills, AmountType::Value, 10, 0, OpType::Add),
                                                 Op(CurrencyId::Bills, AmountType::Value, 30, 0, OpType::Subtract),
                                                 c.faulty},
                                                manager);
        // Multiply and divide work in the plain overload, as the test above shows, but the
        // overload with a position refuses them as not implemented. Unknown ids and operations are
        // out of range instead.
        if (c.outOfRange) {
            EXPECT_THROW(manager->ApplyOperations(operations, {0, 0, 0}), engine::ArgumentOutOfRangeException) << c.name;
        } else {
            EXPECT_THROW(manager->ApplyOperations(operations, {0, 0, 0}), engine::NotImplementedException) << c.name;
        }
        EXPECT_EQ(Amount(CurrencyId::Bills), 100u) << c.name;
    }
}

TEST_F(Currencies, UpgradesAreAffordableWhenTheBalanceCoversTheirSavedLevelsPrice) {
    // Leaving level L costs 10 L Bills; BackpackSize has two levels, so at level 2 it is at its last.
    LoadUpgrades({Upgrade(UpgradeId::RecruitingSpeed, 5), Upgrade(UpgradeId::BackpackSize, 2)});
    manager->Initialize();
    // Both upgrades start at level 1 and cost 10 Bills, while the balance is still empty.
    EXPECT_FALSE(manager->CanBuyAnyUpgrade());
    manager->GetCurrency(CurrencyId::Bills).Add(10);
    EXPECT_TRUE(manager->CanBuyUpgrade(UpgradeId::RecruitingSpeed));
    EXPECT_TRUE(manager->CanBuyAnyUpgrade());
    // The levels are raised directly in the saved record without paying, so the balance stays at
    // 10 while both prices rise to 20.
    progress->progress.PlayerUpgrades->LevelUp(UpgradeId::RecruitingSpeed);
    progress->progress.PlayerUpgrades->LevelUp(UpgradeId::BackpackSize);
    EXPECT_FALSE(manager->CanBuyAnyUpgrade()) << "both now cost 20";
    manager->GetCurrency(CurrencyId::Bills).Add(10);
    EXPECT_TRUE(manager->CanBuyUpgrade(UpgradeId::BackpackSize)) << "the last level compares the last rule's price";
    // This upgrade has no entry in the loaded config, and asking for it throws rather than
    // answering false.
    EXPECT_THROW(manager->CanBuyUpgrade(UpgradeId::MaxHealth), engine::KeyNotFoundException);
}

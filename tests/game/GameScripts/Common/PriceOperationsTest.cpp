/*
 * Checks the amount a PriceOperation yields: a fixed value, a percentage of a reference amount, or
 * the two added together. The reference is either what the player holds, read through the currency
 * manager, or the price of all current upgrades, read through the upgrades helper. Fakes of both
 * are registered in a ServicesLocator, from which an operation takes its services when it is first
 * read. The tests cover the sums, the fallback to the fixed value when a reference is absent, and
 * what happens when a service is null, destroyed or not registered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Common/PriceOperations.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"

namespace {

using Op = PriceOperations::PriceOperation;
using Amount = Op::OperationAmountType;

// The currency manager is a behaviour service, so operations keep it as a Ref.
class FakeCurrencyManager : public engine::Behaviour, public ICurrencyManager {
public:
    // Filled directly by the tests. A map keeps its nodes in place, so a reference handed out by
    // GetCurrency survives later insertions, but not a clear.
    std::map<CurrencyId, Currency> currencies;
    Currency& GetCurrency(CurrencyId id) override {
        auto it = currencies.find(id);
        // An unknown id throws here, while TryGetCurrency reports it with false and a null
        // pointer. An operation that must survive a missing currency therefore depends on the
        // second lookup.
        if (it == currencies.end()) throw engine::ArgumentOutOfRangeException("id", ToString(id));
        return it->second;
    }
    bool TryGetCurrency(CurrencyId id, Currency*& currency) override {
        auto it = currencies.find(id);
        currency = it == currencies.end() ? nullptr : &it->second;
        return currency != nullptr;
    }
    // The operations read amounts through the two lookups only.
    void Initialize() override {}
    void ClaimReward(const Price&, const engine::Vector3&) override {}
    Price GetBalance() override { return {}; }
    engine::Event<CurrencyId, std::uint64_t>& OnCurrencyChanged() override { return changed; }
    void ReduceBalance(const Price&) override {}
    bool CanBuyAnyUpgrade() override { return false; }
    bool CanBuyUpgrade(UpgradeId) override { return false; }
    void ApplyOperations(PriceOperations&) override {}
    void ApplyOperations(PriceOperations&, const engine::Vector3&) override {}
    engine::Event<CurrencyId, std::uint64_t> changed;
};

class FakeUpgradesHelper : public PlayerUpgradesHelper {
public:
    Price all;
    // Counts the price requests, so a test can tell a fresh read from a remembered one.
    int reads = 0;
    Price GetPriceNeededToBuyAllCurrentUpgrades() override {
        ++reads;
        return all;
    }
};

// An operation injects its services on its first read, from the registry.
class PriceOperationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        manager = object->AddComponent<FakeCurrencyManager>();
        // Makes this locator the one operations find. Registration is left to each test, because
        // some need a service to be null or absent.
        locator->BecomeInstance();
    }
    void RegisterBoth() {
        locator->RegisterService<PlayerUpgradesHelper>(&helper);
        locator->RegisterService<ICurrencyManager>(manager);
    }
    ServicesLocator* locator = nullptr;
    FakeCurrencyManager* manager = nullptr;
    // Registered by its plain address, so the fixture has to keep it alive as long as an operation
    // may read it.
    FakeUpgradesHelper helper;
};

}  // namespace

TEST_F(PriceOperationTest, ValueTakesAPercentOfTheReference) {
    struct Case {
        Amount type;
        std::uint64_t held;
        std::uint64_t expected;
    };
    // Every case uses a fixed value of 50 and 10 percent. Of 1234 that is 123.4, cut to 123, or 50
    // + 123 = 173 when added. Of 100 it is only 10, so the pure percentage gives 50: the fixed
    // value is a lower bound there, while the added form gives 60. The unknown type 9 falls back
    // to the fixed value.
    const std::vector<Case> cases = {
        {Amount::Value, 1234, 50},
        {Amount::PercentFromPlayersCurrencyAmount, 1234, 123},
        {Amount::AddPercentFromPlayersCurrencyAmount, 1234, 173},
        {Amount::PercentFromPlayersCurrencyAmount, 100, 50},
        {Amount::AddPercentFromPlayersCurrencyAmount, 100, 60},
        {Amount::PercentFromAllCurrentUpgradesPrice, 1234, 123},
        {Amount::AddPercentFromAllCurrentUpgradesPrice, 100, 60},
        {static_cast<Amount>(9), 1234, 50},
    };
    RegisterBoth();
    for (const Case& c : cases) {
        // Needed because emplace does not replace an existing key, and the amount of the first
        // case would stay for all the others.
        manager->currencies.clear();
        manager->currencies.emplace(CurrencyId::Gems, Currency(CurrencyId::Gems, c.held));
        // Bills comes first, so an operation that took the first entry instead of its own currency
        // would give a wrong result.
        helper.all = Price{{CurrencyId::Bills, 7}, {CurrencyId::Gems, c.held}};
        Op operation(CurrencyId::Gems, c.type, 50, 10.0, Op::OperationType::Add);
        EXPECT_EQ(operation.Value(), c.expected) << static_cast<int>(c.type) << " with " << c.held;
    }
}

TEST_F(PriceOperationTest, MissingReferenceGivesTheFixedValue) {
    RegisterBoth();
    // The price has no Gems, so there is nothing to take a percentage of and only the fixed 50
    // remains.
    helper.all = Price{{CurrencyId::Bills, 1000}};
    Op fromUpgrades(CurrencyId::Gems, Amount::AddPercentFromAllCurrentUpgradesPrice, 50, 10.0, Op::OperationType::Add);
    EXPECT_EQ(fromUpgrades.Value(), 50u);
    EXPECT_EQ(fromUpgrades.Value(), 50u);
    EXPECT_EQ(helper.reads, 2) << "the reference is read anew each time";

    // Intel is absent from the fake manager, whose GetCurrency would throw for it. Getting 50
    // shows that the miss is handled quietly.
    Op fromPlayer(CurrencyId::Intel, Amount::PercentFromPlayersCurrencyAmount, 50, 10.0, Op::OperationType::Add);
    EXPECT_EQ(fromPlayer.Value(), 50u);

    // Empty entries: behaviour services that were not found beneath the locator.
    locator->BecomeInstance();
    // A key registered with null differs from a missing key. Null lets the injection succeed and
    // leads to the fixed value with a logged error, while a missing key makes the injection itself
    // fail.
    locator->RegisterService<PlayerUpgradesHelper>(nullptr);
    locator->RegisterService<ICurrencyManager>(nullptr);
    Op unwired(CurrencyId::Intel, Amount::PercentFromPlayersCurrencyAmount, 5, 10.0, Op::OperationType::Add);
    EXPECT_EQ(unwired.Value(), 5u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ICurrencyManager"));
}

TEST_F(PriceOperationTest, PercentagesSaturateAndReadTheLiveAmount) {
    RegisterBoth();
    manager->currencies.emplace(CurrencyId::Bills, Currency(CurrencyId::Bills, 200));
    // Minus 50 percent of 200 is -100, which becomes 0 instead of wrapping around to a huge
    // unsigned amount. The fixed value is 0, so it cannot hide the result.
    Op operation(CurrencyId::Bills, Amount::PercentFromPlayersCurrencyAmount, 0, -50.0, Op::OperationType::Subtract);
    EXPECT_EQ(operation.Value(), 0u);
    operation.SetPercent(1e300);
    EXPECT_EQ(operation.Value(), std::numeric_limits<std::uint64_t>::max());
    operation.SetPercent(50.0);
    // The services are already injected by now, but the amount is not remembered: half of 200 +
    // 100 gives 150.
    manager->GetCurrency(CurrencyId::Bills).Add(100);
    EXPECT_EQ(operation.Value(), 150u);
}

TEST_F(PriceOperationTest, TheCurrencyManagerIsNoneOnceItsBehaviourIsGone) {
    RegisterBoth();
    manager->currencies.emplace(CurrencyId::Bills, Currency(CurrencyId::Bills, 200));
    Op operation(CurrencyId::Bills, Amount::AddPercentFromPlayersCurrencyAmount, 7, 50.0, Op::OperationType::Add);
    // The first read injects the manager and gives 7 + 100. The later fallback therefore comes
    // from an operation that had a working manager before.
    EXPECT_EQ(operation.Value(), 107u);
    engine::Object::Destroy(manager);
    // The frame lets the destruction take effect before the operation is read again.
    Frames(1);
    EXPECT_EQ(operation.Value(), 7u) << "the fixed value, not a read of a freed manager";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ICurrencyManager"));
}

// Needs no fixture, since the sign depends on the operation type alone and no service is read.
TEST(PriceOperation, PositiveOperationsAddOrMultiply) {
    for (auto [type, positive] : std::vector<std::pair<Op::OperationType, bool>>{
             {Op::OperationType::Add, true},
             {Op::OperationType::Subtract, false},
             {Op::OperationType::Multiply, true},
             {Op::OperationType::Divide, false}}) {
        Op operation;
        operation.SetOperation(type);
        EXPECT_EQ(operation.IsPositive(), positive);
    }
}

TEST_F(PriceOperationTest, ApplyingReadsTheReferenceForTheEntry) {
    RegisterBoth();
    manager->currencies.emplace(CurrencyId::Gems, Currency(CurrencyId::Gems, 1234));
    PriceOperations operations;
    operations.Operations.emplace_back(CurrencyId::Gems, Amount::AddPercentFromPlayersCurrencyAmount, 50, 10.0,
                                       Op::OperationType::Add);
    // The entry's own amount of 1 is not the reference. The operation adds 50 + 123 from the
    // player's 1234 Gems, which gives 174.
    Price price{{CurrencyId::Gems, 1}};
    price.ApplyOperations(operations);
    EXPECT_EQ(price, (Price{{CurrencyId::Gems, 174}}));
}

TEST_F(PriceOperationTest, TheFirstReadInjectsTheRegisteredServicesOnce) {
    RegisterBoth();
    manager->currencies.emplace(CurrencyId::Gems, Currency(CurrencyId::Gems, 1234));
    helper.all = Price{{CurrencyId::Gems, 100}};
    Op fromPlayer(CurrencyId::Gems, Amount::PercentFromPlayersCurrencyAmount, 50, 10.0, Op::OperationType::Add);
    EXPECT_EQ(fromPlayer.Value(), 123u);
    Op fromUpgrades(CurrencyId::Gems, Amount::AddPercentFromAllCurrentUpgradesPrice, 50, 10.0, Op::OperationType::Add);
    // An explicit Initialize takes the place of the one the first read would do. It does not ask
    // for the upgrades price, which is why the count below is 1 after a single Value.
    fromUpgrades.Initialize();
    EXPECT_EQ(fromUpgrades.Value(), 60u);
    EXPECT_EQ(helper.reads, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PriceOperation"));
}

namespace {

// Reads an operation's value in its Update, as game code does, and notes each read that came back.
struct Reader : engine::Behaviour {
    // Has to be set before the first frame and must outlive the reader's updates.
    Op* operation = nullptr;
    std::vector<std::uint64_t> values;
    // When Value throws, nothing is pushed, so an empty list means that no read came back.
    void Update() override { values.push_back(operation->Value()); }
};

}  // namespace

TEST_F(PriceOperationTest, AFailedInjectionEndsTheCallbackWithItsErrorAndIsNotTriedAgain) {
    locator->RegisterService<ICurrencyManager>(manager);  // the upgrades helper is not registered
    Op operation(CurrencyId::Gems, Amount::PercentFromPlayersCurrencyAmount, 50, 10.0, Op::OperationType::Add);
    auto* reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
    reader->operation = &operation;
    // The exception ends this Update and turns up in the log, it does not leave Frames.
    Frames(1);
    EXPECT_TRUE(reader->values.empty()) << "the read that failed to inject returns nothing";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KeyNotFoundException"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerUpgradesHelper"));
    // Without this the errors of the first frame would still be found by the last check.
    log.Clear();
    Frames(1);
    // The operation counts as initialized although its injection failed, so the second read makes
    // no new lookup and returns the fixed 50.
    EXPECT_EQ(reader->values, (std::vector<std::uint64_t>{50})) << "initialized once: the fixed value";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "KeyNotFoundException"));
}

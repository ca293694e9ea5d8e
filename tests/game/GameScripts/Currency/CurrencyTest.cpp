/*
 * Tests the Currency value alone, without the service: its arithmetic, the events it raises, its
 * comparisons, its text form and what a copy takes along. EventLog writes down events with the
 * amount held at that moment, so a table of cases can check the result, the order of events and
 * that the new amount is stored before listeners hear of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameScripts/Currency/Currency.h"

namespace {

// Every event the currency raises, with the amount it held when the event came.
struct EventLog {
    std::vector<std::string> entries;
    // The three handlers write to one list, which keeps the order in which the events were raised.
    // They hold references to both the log and the currency, so both must outlive the last event.
    void Listen(Currency& c) {
        c.OnChanged.Subscribe([&](std::uint64_t v) { Add("changed", v, c); });
        c.OnIncrease.Subscribe([&](std::uint64_t v) { Add("increase", v, c); });
        c.OnDecrease.Subscribe([&](std::uint64_t v) { Add("decrease", v, c); });
    }
    void Add(const char* what, std::uint64_t v, const Currency& c) {
        entries.push_back(std::string(what) + " " + std::to_string(v) + " at " + std::to_string(c.Amount()));
    }
};

}  // namespace

TEST(Currency, OperationsStoreFirstThenRaiseTheChange) {
    struct Case {
        const char* name;
        std::uint64_t start;
        void (*apply)(Currency&);
        std::uint64_t amount;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"add", 5, [](Currency& c) { c.Add(3); }, 8, {"changed 3 at 8", "increase 3 at 8"}},
        {"reduce", 5, [](Currency& c) { c.Reduce(2); }, 3, {"changed 2 at 3", "decrease 2 at 3"}},
        {"reduce past zero", 5, [](Currency& c) { c.Reduce(9); }, 0, {"changed 9 at 0", "decrease 9 at 0"}},
        {"multiply", 5,
         [](Currency& c) {
             std::uint64_t increase = 0;
             c.Multiply(3, increase);
             // Multiply reports the difference, not the product: 5 becomes 15, an increase of 10.
             EXPECT_EQ(increase, 10u);
         },
         15, {"changed 10 at 15", "increase 10 at 15"}},
        {"divide", 7,
         [](Currency& c) {
             std::uint64_t decrease = 0;
             c.Divide(2, decrease);
             // Whole-number division: 7 by 2 leaves 3, so the decrease is 4.
             EXPECT_EQ(decrease, 4u);
         },
         3, {"changed 4 at 3", "decrease 4 at 3"}},
        {"divide by zero", 7,
         [](Currency& c) {
             std::uint64_t decrease = 0;
             // Dividing by zero does not fail but empties the currency, and the whole amount
             // counts as the decrease.
             c.Divide(0, decrease);
             EXPECT_EQ(decrease, 7u);
         },
         0, {"changed 7 at 0", "decrease 7 at 0"}},
        {"set", 7, [](Currency& c) { c.Set(2); }, 2, {"changed 2 at 2"}},
        {"reset", 7, [](Currency& c) { c.Reset(); }, 0, {}},
        {"store only", 7, [](Currency& c) { c.SetAmount(1); }, 1, {}},
    };
    for (const Case& c : cases) {
        Currency currency(CurrencyId::Gems, c.start);
        EventLog log;
        // Subscribed before the operation is applied, so the empty lists expected of reset and
        // store only mean that those raise no event.
        log.Listen(currency);
        c.apply(currency);
        EXPECT_EQ(currency.Amount(), c.amount) << c.name;
        EXPECT_EQ(log.entries, c.events) << c.name;
        EXPECT_EQ(currency.Id(), CurrencyId::Gems);
    }
}

TEST(Currency, ListenerCopyingChangesKeepsTheOldAmountOnSetAndReset) {
    // As the currency service does: it adds the change it hears to its own copy.
    Currency live(CurrencyId::Bills, 10);
    std::uint64_t mirror = 10;
    live.OnIncrease.Subscribe([&](std::uint64_t v) { mirror += v; });
    live.OnDecrease.Subscribe([&](std::uint64_t v) { mirror -= v; });
    live.Add(5);
    live.Set(100);
    live.Reset();
    // Only the Add reaches the mirror, 10 plus 5. Set raises OnChanged without OnIncrease or
    // OnDecrease, and Reset raises nothing, so the mirror stays at 15 while the live amount goes
    // to 100 and then 0.
    EXPECT_EQ(mirror, 15u);
}

TEST(Currency, ComparisonLooksAtAmountsOnlyAndTextNamesTheId) {
    Currency bills(CurrencyId::Bills, 10), gems(CurrencyId::Gems, 10), intel(CurrencyId::Intel, 3);
    // Ten Bills and ten Gems count as equal although their ids differ.
    EXPECT_TRUE(bills >= gems && bills <= gems);
    EXPECT_FALSE(bills > gems || bills < gems);
    EXPECT_TRUE(intel < bills);
    EXPECT_TRUE(Currency(CurrencyId::Bills, 0).IsEmpty());
    EXPECT_FALSE(intel.IsEmpty());
    EXPECT_EQ(bills.ToString(), "Bills: 10");
    EXPECT_EQ(Currency(CurrencyId::Experience, 0).ToString(), "Experience: 0");
    // An id without a name is written as its number.
    EXPECT_EQ(Currency(static_cast<CurrencyId>(9), 1).ToString(), "9: 1");
}

TEST(Currency, CopiesDoNotShareSubscribers) {
    Currency a(CurrencyId::Intel, 4);
    int calls = 0;
    a.OnChanged.Subscribe([&](std::uint64_t) { ++calls; });
    // Copied after the subscription, so the amount and the id come along but the listener does
    // not. Otherwise the Add below would raise the count to 1.
    Currency b(a);
    b.Add(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(b.Amount(), 5u);
    EXPECT_EQ(b.Id(), CurrencyId::Intel);
}

/*
 * Checks the reactive value types, which hold a number or flag and announce writes through
 * OnChanged. The first tests use ReactiveInt to settle the rules of announcing: which writes are
 * told, in what order nested writes arrive, and when a changed subscriber list takes effect. The
 * others cover what differs by type, such as overflow, division by zero, comparison and text.
 * Arithmetic builds new values without telling the operands' subscribers, whereas increment and
 * decrement write to the value itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ScopedCulture.h"
#include "game/GameScripts/Common/ReactiveBool.h"
#include "game/GameScripts/Common/ReactiveFloat.h"
#include "game/GameScripts/Common/ReactiveInt.h"
#include "game/GameScripts/Common/ReactiveUlong.h"

namespace {

// Records every value a reactive value announces.
template <class T>
struct Recorder {
    // Values in the order of arrival, so tests can compare both the count and the sequence.
    std::vector<T> seen;
    template <class R>
    void Listen(R& reactive) {
        // The handler holds this, so the recorder must not move or be destroyed while the reactive
        // value can still be written.
        reactive.OnChanged.Subscribe([this](T v) { seen.push_back(v); });
    }
};

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint64_t UlongMax = std::numeric_limits<std::uint64_t>::max();

}  // namespace

TEST(ReactiveProperty, EveryWriteIsAnnouncedButSilentOnesAndConstruction) {
    ReactiveInt value(5);
    Recorder<std::int32_t> recorder;
    recorder.Listen(value);

    // Writing the 5 it already holds is still announced: there is no check for an unchanged value.
    // The silent 7 is stored but not told, so the 7 recorded comes from the write after it.
    value.SetValue(5);
    value.SetSilent(7);
    EXPECT_EQ(value.Value(), 7);
    value.SetValue(7);
    EXPECT_EQ(recorder.seen, (std::vector<std::int32_t>{5, 7}));
}

TEST(ReactiveProperty, HandlerThatWritesAgainFinishesTheInnerRaiseFirst) {
    ReactiveInt value;
    std::vector<std::string> calls;
    value.OnChanged.Subscribe([&](std::int32_t v) {
        calls.push_back("first " + std::to_string(v) + " reads " + std::to_string(value.Value()));
        // The condition ends the recursion, as the nested write calls this same handler with 2.
        if (v == 1) value.SetValue(2);
    });
    value.OnChanged.Subscribe([&](std::int32_t v) { calls.push_back("second " + std::to_string(v)); });

    value.SetValue(1);
    // The value is stored before handlers run, and the nested write reaches both handlers before
    // the outer one continues. The second handler thus hears 2 and then 1, although the value is 2
    // by then. A handler that needs the current state has to read Value instead of its argument.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1 reads 1", "first 2 reads 2", "second 2", "second 1"}));
}

TEST(ReactiveProperty, SubscribersChangedDuringAWriteChangeOnlyLaterWrites) {
    ReactiveInt value;
    std::vector<std::string> calls;
    // Declared ahead of the handlers and captured by reference, because the token is known only
    // after the last Subscribe below.
    engine::EventToken removed;
    value.OnChanged.Subscribe([&](std::int32_t v) {
        calls.push_back("remover " + std::to_string(v));
        if (v == 1) value.OnChanged.Unsubscribe(removed);
    });
    value.OnChanged.Subscribe([&](std::int32_t v) {
        calls.push_back("adder " + std::to_string(v));
        if (v == 1) value.OnChanged.Subscribe([&](std::int32_t w) { calls.push_back("added " + std::to_string(w)); });
    });
    removed = value.OnChanged.Subscribe([&](std::int32_t v) { calls.push_back("removed " + std::to_string(v)); });

    value.SetValue(1);
    // A raise works with the subscribers present when it began: the removed handler still gets
    // this write, and the added one waits for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover 1", "adder 1", "removed 1"}));
    calls.clear();
    value.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover 2", "adder 2", "added 2"}));
}

TEST(ReactiveProperty, CopiesTakeTheValueButNotTheSubscribers) {
    ReactiveInt original(3);
    int calls = 0;
    original.OnChanged.Subscribe([&](std::int32_t) { ++calls; });
    ReactiveInt copy(original);
    copy.SetValue(4);
    EXPECT_EQ(calls, 0);
    // Assignment stores the new value without an announcement and leaves the target's own
    // subscribers in place, as the next SetValue shows.
    original = copy;
    EXPECT_EQ(original.Value(), 4);
    EXPECT_EQ(calls, 0);
    original.SetValue(5);
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveInt, ArithmeticMakesNewValuesAndWrapsAround) {
    struct Case {
        char op;
        std::int32_t a, b, expected;
    };
    // Results wrap to 32 bits: IntMax * 2 = 2^32 - 2 becomes -2. Two divisions need special
    // handling, because plain C++ leaves them undefined: by zero gives 0, and IntMin / -1 gives
    // IntMin. Other quotients are cut towards zero, so -7 / 2 is -3.
    const std::vector<Case> cases = {
        {'+', 2, 3, 5},          {'+', IntMax, 1, IntMin}, {'-', IntMin, 1, IntMax},  {'*', IntMax, 2, -2},
        {'*', -4, 5, -20},       {'/', 7, 0, 0},           {'/', -7, 2, -3},          {'/', IntMin, -1, IntMin},
        {'/', 9, -2, -4},
    };
    for (const Case& c : cases) {
        ReactiveInt a(c.a), b(c.b);
        int told = 0;
        a.OnChanged.Subscribe([&](std::int32_t) { ++told; });
        b.OnChanged.Subscribe([&](std::int32_t) { ++told; });
        ReactiveInt result = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        EXPECT_EQ(result.Value(), c.expected) << c.a << c.op << c.b;
        // A result starts without subscribers, even though both operands have one.
        EXPECT_TRUE(result.OnChanged.Empty());
        EXPECT_EQ(told, 0);
        EXPECT_EQ(a.Value(), c.a);
    }
}

TEST(ReactiveInt, IncrementAndDecrementWriteThroughValue) {
    ReactiveInt value(IntMax);
    Recorder<std::int32_t> recorder;
    recorder.Listen(value);
    ++value;
    EXPECT_EQ(value.Value(), IntMin);
    --value;
    // The prefix form returns the value itself, not a copy, so the outer decrement goes to the
    // same object and both steps are announced.
    --(--value);
    EXPECT_EQ(recorder.seen, (std::vector<std::int32_t>{IntMin, IntMax, IntMax - 1, IntMax - 2}));
}

TEST(ReactiveInt, EqualityComparisonAndText) {
    ReactiveInt a(4), b(4), c(-12);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(c < a && a >= b && a <= b && a > c);
    EXPECT_TRUE(ReactiveInt::Equals(nullptr, nullptr));
    EXPECT_FALSE(ReactiveInt::Equals(&a, nullptr));
    EXPECT_FALSE(ReactiveInt::Equals(nullptr, &a));
    EXPECT_TRUE(ReactiveInt::Equals(&a, &b));
    EXPECT_EQ(c.ToString(), "-12");
    // Equal values must have equal hashes, or unordered containers would fail to find them.
    EXPECT_EQ(std::hash<ReactiveInt>{}(a), std::hash<ReactiveInt>{}(b));
    std::int32_t plain = a;
    EXPECT_EQ(plain, 4);
}

TEST(ReactiveFloat, SinglePrecisionArithmeticAndNotANumber) {
    ReactiveFloat a(1.5f), b(0.0f);
    EXPECT_EQ((a + a).Value(), 3.0f);
    EXPECT_EQ((a - ReactiveFloat(2.0f)).Value(), -0.5f);
    EXPECT_EQ((a * a).Value(), 2.25f);
    // Follows floating-point rules, unlike the integer types, where dividing by zero gives 0.
    EXPECT_EQ((a / b).Value(), std::numeric_limits<float>::infinity());
    ReactiveFloat nan1(std::numeric_limits<float>::quiet_NaN()), nan2(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(nan1 == nan2);
    // An object equals itself even when it holds NaN, which a plain float comparison would deny.
    // Two separate NaN objects stay unequal.
    EXPECT_TRUE(nan1 == nan1);
    EXPECT_TRUE(ReactiveFloat::Equals(nullptr, nullptr));
    EXPECT_FALSE(ReactiveFloat::Equals(&a, nullptr));

    Recorder<float> recorder;
    recorder.Listen(a);
    ++a;
    --a;
    EXPECT_EQ(recorder.seen, (std::vector<float>{2.5f, 1.5f}));
}

TEST(ReactiveFloat, TextKeepsTheSevenDigitsAFloatHoldsInTheCurrentCulture) {
    struct Case {
        float value;
        const char* text;
        const char* german;
    };
    // The text rounds to seven significant digits, so 123456789 becomes 1.234568E+08. Exponent
    // form starts at 1e7 and below 0.0001, which is why 9999999 and 0.0001 sit beside 1E+07 and
    // 1E-05. The German column differs only in the decimal separator.
    const std::vector<Case> cases = {
        {0.1f, "0.1", "0,1"},
        {-2.5f, "-2.5", "-2,5"},
        {3.0f, "3", "3"},
        {1e20f, "1E+20", "1E+20"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity"},
        {3.14159274f, "3.141593", "3,141593"},
        {9999999.0f, "9999999", "9999999"},
        {1e7f, "1E+07", "1E+07"},
        {123456789.0f, "1.234568E+08", "1,234568E+08"},
        {-12345678.0f, "-1.234568E+07", "-1,234568E+07"},
        {1e15f, "1E+15", "1E+15"},
        {0.0001f, "0.0001", "0,0001"},
        {0.00001f, "1E-05", "1E-05"},
        {0.000012345f, "1.2345E-05", "1,2345E-05"},
        {0.0f, "0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReactiveFloat(c.value).ToString(), c.text) << c.text;
    // Applies from here to the end of the test, so the loop that expects a decimal point has to
    // come first.
    ScopedCulture german("de_DE.UTF-8");
    for (const Case& c : cases) EXPECT_EQ(ReactiveFloat(c.value).ToString(), c.german) << c.text;
}

TEST(ReactiveUlong, ArithmeticWrapsAndDecrementStopsAtZero) {
    // Subtraction through the operator wraps below zero, while decrementing stops there.
    EXPECT_EQ((ReactiveUlong(0) - ReactiveUlong(1)).Value(), UlongMax);
    EXPECT_EQ((ReactiveUlong(UlongMax) + ReactiveUlong(2)).Value(), 1u);
    EXPECT_EQ((ReactiveUlong(9) / ReactiveUlong(0)).Value(), 0u);
    EXPECT_EQ((ReactiveUlong(9) / ReactiveUlong(2)).Value(), 4u);
    EXPECT_EQ((ReactiveUlong(1ull << 63) * ReactiveUlong(2)).Value(), 0u);

    ReactiveUlong value(1);
    Recorder<std::uint64_t> recorder;
    recorder.Listen(value);
    --value;
    // At 0 neither this nor Decrement writes anything, so the recorder sees a single 0 before the
    // increments.
    --value;
    value.Decrement();
    value.Increment();
    ++value;
    EXPECT_EQ(value.Value(), 2u);
    EXPECT_EQ(recorder.seen, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_TRUE(ReactiveUlong(3) == ReactiveUlong(3));
    // The text is the name of the type, not the number. Use Value to print the amount.
    EXPECT_EQ(value.ToString(), "ReactiveUlong");
}

TEST(ReactiveBool, TextAndStorage) {
    EXPECT_EQ(ReactiveBool(true).ToString(), "True");
    EXPECT_EQ(ReactiveBool().ToString(), "False");
    // Checked while compiling: adding or dropping VisitFields on one of these types breaks the
    // build rather than a test run.
    static_assert(engine::HasVisitFields<ReactiveBool>);
    static_assert(engine::HasVisitFields<ReactiveInt>);
    static_assert(!engine::HasVisitFields<ReactiveUlong>, "not part of the saved record");
}

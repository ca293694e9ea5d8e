/*
 * Exercises what a raise does when its handlers change the event: subscribing, unsubscribing,
 * ending a connection, clearing or destroying it. A raise works on the subscribers it started
 * with, so a plain Unsubscribe counts from the next raise on, nested ones included. Ending a
 * ScopedConnection or clearing the event takes effect at once, even for the raise under way. The
 * last test covers CallGuarded, which turns an exception into a log entry and a false result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

using namespace engine;

TEST(Event, CallsSubscribersInOrderOverTheSubscribersOfTheRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Captured by reference and filled in only after the first handler is subscribed; it holds the
    // token by the time of the raise.
    EventToken second;
    // Lets the first handler change the list once only. Without it the raise of 8 would subscribe
    // another handler and try to remove the second one again.
    bool changeList = true;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (!changeList) return;
        changeList = false;
        event.Subscribe([&](int) { calls.push_back("added during raise"); });
        EXPECT_TRUE(event.Unsubscribe(second));
        EXPECT_FALSE(event.Unsubscribe(second)) << "already unsubscribed";
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int) { calls.push_back("third"); });

    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second", "third"})) << "the list of the raise holds";
    // Three subscribed, one added and one removed during the raise: 3 + 1 - 1 = 3.
    EXPECT_EQ(event.Count(), 3u);

    calls.clear();
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "third", "added during raise"}));

    calls.clear();
    event.Clear();
    event.Raise(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Event, AnUnsubscribeDuringARaiseHoldsForTheNestedRaisesThatStartAfterIt) {
    Event<int> event;
    std::vector<std::string> calls;
    EventToken last;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            // The outer raise of 1 began with both handlers, so "last" still gets 1. The raise of
            // 2 starts after the removal and finds only "first".
            event.Unsubscribe(last);
            event.Raise(2);
        }
    });
    last = event.Subscribe([&](int v) { calls.push_back("last " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "last 1"}));
}

TEST(Event, AConnectionEndedDuringARaiseIsNotCalledByIt) {
    Event<> event;
    std::vector<std::string> calls;
    // The optional lets the first handler destroy the connection in the middle of the raise.
    std::optional<ScopedConnection> owner;
    event.Subscribe([&] {
        calls.push_back("first");
        owner.reset();  // the owner of the next handler goes away
    });
    owner = event.Connect([&] { calls.push_back("owned"); });
    event.Subscribe([&] { calls.push_back("last"); });

    event.Raise();
    // Unlike a handler removed by its token, one whose connection has ended is skipped by the
    // running raise, as what it captured may be gone with its owner.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(event.Count(), 2u);

    // Cleared during a raise: nothing after the clearing handler is called.
    calls.clear();
    Event<> cleared;
    cleared.Subscribe([&] {
        calls.push_back("clears");
        cleared.Clear();
    });
    cleared.Subscribe([&] { calls.push_back("after"); });
    cleared.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"clears"}));
    EXPECT_TRUE(cleared.Empty());
}

TEST(Event, HandlerThatUnsubscribesItselfAndDestroysTheEventIsSafe) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    EventToken self;
    self = event->Subscribe([&] {
        ++calls;
        // This has to come before the reset, which leaves the pointer null. The handler's captures
        // are locals of the test, so they outlive the event.
        event->Unsubscribe(self);
        event.reset();
    });
    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event, nullptr);
}

TEST(Event, ThrowingHandlerEndsTheRaise) {
    Event<> event;
    int later = 0;
    event.Subscribe([] { throw InvalidOperationException("boom"); });
    event.Subscribe([&] { ++later; });
    EXPECT_THROW(event.Raise(), InvalidOperationException);
    EXPECT_EQ(later, 0);
    // The exception reaches the caller and skips the later handler, but both subscriptions stay.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ScopedConnectionEndsWithItsOwnerAndOutlivesTheEvent) {
    int calls = 0;
    std::optional<ScopedConnection> connection;
    {
        Event<> event;
        {
            ScopedConnection c = event.Connect([&] { ++calls; });
            event.Raise();
        }
        // The connection died with the inner block, so this raise adds nothing to the count.
        event.Raise();
        EXPECT_EQ(calls, 1);
        connection = event.Connect([&] { ++calls; });
        EXPECT_TRUE(connection->Connected());
    }
    connection.reset();  // the event is gone first
    EXPECT_EQ(calls, 1);
}

TEST(Exceptions, GuardedCallLogsTypeAndMessageAndGoesOn) {
    LogCapture log;
    // The entry holds the context given here, the exception's type, the parameter name and the
    // actual value; each is looked for separately below.
    bool finished = CallGuarded("Update of Spy", [] { throw ArgumentOutOfRangeException("injectionMethod", "6"); });
    EXPECT_FALSE(finished);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& message = log.Entries()[0].message;
    EXPECT_NE(message.find("Update of Spy: ArgumentOutOfRangeException"), std::string::npos);
    EXPECT_NE(message.find("'injectionMethod'"), std::string::npos);
    EXPECT_NE(message.find("Actual value was 6"), std::string::npos);
    EXPECT_TRUE(CallGuarded("fine", [] {}));
}

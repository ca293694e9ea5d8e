#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/GameScripts/Infrastructure/States/ReadinessJoin.h"

// Effects, the UI root, the publisher SDK and analytics report in any order; each sets its readiness right
// before it reports, and reports once.
TEST(ReadinessJoin, EveryOrderOfTheFourStartsGivesOneRequest) {
    std::array<int, 4> order{0, 1, 2, 3};
    int permutations = 0;
    do {
        std::array<bool, 4> ready{};
        int requests = 0;
        ReadinessJoin join;
        join.Reset([&] { ++requests; });
        for (int i = 0; i < 4; ++i) join.Add([&ready, i] { return ready[static_cast<std::size_t>(i)]; });
        for (int service : order) {
            ready[static_cast<std::size_t>(service)] = true;
            join.Report();
        }
        EXPECT_EQ(requests, 1);
        join.Report();
        EXPECT_EQ(requests, 1) << "a late extra report asks for nothing more";
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(permutations, 24);
}

TEST(ReadinessJoin, AServiceThatNeverReportsLeavesTheGameWaiting) {
    int requests = 0;
    bool a = false;
    bool b = false;
    ReadinessJoin join;
    join.Reset([&] { ++requests; });
    join.Add([&] { return a; });
    join.Add([&] { return b; });
    a = true;
    join.Report();
    join.Report();
    EXPECT_EQ(requests, 0);
}

TEST(ReadinessJoin, AnActionThatStartsTheJoinOverRunsToItsEnd) {
    // The state's Enter resets the join; an action that enters the state again does so while it runs.
    ReadinessJoin join;
    std::vector<std::string> ran;
    const std::string label(64, 'x');  // captured by value, so the action's state is on the heap
    join.Reset([&join, &ran, label] {
        join.Reset([&ran] { ran.push_back("second"); });
        ran.push_back(label.substr(0, 5));
        join.Report();
    });
    join.Report();
    EXPECT_EQ(ran, (std::vector<std::string>{"xxxxx", "second"}));
    join.Report();
    EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

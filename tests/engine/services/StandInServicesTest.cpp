/*
 * Drives the analytics, publisher SDK and haptics services frame by frame and checks what they
 * report, log and journal. The fixture points the data directory at a temporary folder, where each
 * service appends one JSON object per line to its own journal file. Requests finish in a later
 * frame, so tests make a call, advance with Frames and then look at callbacks, logs and journal
 * lines. The services are reached through Get(), so a test sets the delay it relies on before it
 * starts a request.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/TemporaryFolder.h"

using namespace engine;

class StandInServices : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the first journal write of a test, so that the files land where Lines()
        // looks for them.
        DataDirectory::SetOverride(folder.Path());
    }
    void TearDown() override {
        DataDirectory::SetOverride({});
        EngineTest::TearDown();
    }
    // Reads a journal back, one parsed object per line. A file that can't be opened gives an empty
    // vector, and a malformed line makes parse throw, which fails the test.
    std::vector<nlohmann::json> Lines(const std::string& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the override is
    // cleared while this object still exists.
    TemporaryFolder folder;
};

TEST_F(StandInServices, AnalyticsReportsInitialisedOnceOnTheMainThreadAfterTheDelay) {
    auto& analytics = AnalyticsService::Get();
    analytics.Delay().SetFrames(2);
    int raised = 0;
    std::thread::id raisedOn;
    analytics.OnInitialized.Subscribe([&] {
        ++raised;
        raisedOn = std::this_thread::get_id();
    });
    analytics.InitializeAsync();
    // A delay of N frames completes in frame N + 1 when the request is made between frames: with
    // 2, nothing has happened after two frames and the third one finishes it.
    Frames(2);
    EXPECT_FALSE(analytics.IsInitialized());
    Frames(1);
    EXPECT_TRUE(analytics.IsInitialized());
    // A repeated request must not raise the event again. Five frames are more than the three a
    // fresh start would need, so a second raise would show in the count.
    analytics.InitializeAsync();
    Frames(5);
    EXPECT_EQ(raised, 1);
    // A default-constructed thread id matches no running thread, so this also fails if the handler
    // never ran.
    EXPECT_EQ(raisedOn, std::this_thread::get_id());
}

TEST_F(StandInServices, AnalyticsJournalsEventsWithTypedParameters) {
    auto& analytics = AnalyticsService::Get();
    analytics.Delay().SetFrames(0);
    analytics.InitializeAsync();
    Frames(1);
    analytics.StartDataCollection();
    AnalyticsEvent event("level_progression");
    event.SetParameter("chapter_name", "Arizona");
    // The integer widths are spelled out because the parameter's kind follows the argument type:
    // int32_t is journalled as "int" and int64_t as "long".
    event.SetParameter("steps", std::int32_t{3});
    // Larger than 2147483647, the 32-bit maximum, so a narrowing on the way to the journal would
    // change the number.
    event.SetParameter("currency_bills", std::int64_t{5000000000});
    event.SetParameter("time_from_game_start", 1.5f);
    event.SetParameter("ratio", 0.25);
    event.SetParameter("first", true);
    analytics.RecordEvent(event);

    auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "InitializeAsync");
    EXPECT_EQ(lines[1]["call"], "Initialized");
    EXPECT_EQ(lines[2]["call"], "StartDataCollection");
    const auto& recorded = lines[3];
    EXPECT_EQ(recorded["name"], "level_progression");
    EXPECT_EQ(recorded["parameters"]["chapter_name"], "Arizona");
    EXPECT_EQ(recorded["parameters"]["currency_bills"], 5000000000);
    EXPECT_EQ(recorded["parameters"]["first"], true);
    // JSON numbers don't say whether they came from an int, a long, a float or a double, so the
    // journal carries the kinds in an object of their own. Comparing the whole object also catches
    // a missing or extra parameter.
    EXPECT_EQ(recorded["kinds"],
              (nlohmann::json{{"chapter_name", "text"}, {"steps", "int"}, {"currency_bills", "long"},
                              {"time_from_game_start", "float"}, {"ratio", "double"}, {"first", "bool"}}));
    EXPECT_TRUE(analytics.IsCollecting());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "chapter_name=Arizona"));
}

TEST_F(StandInServices, AnalyticsWarnsOfAnEventBeforeItIsInitialised) {
    AnalyticsService::Get().RecordEvent(AnalyticsEvent("early"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'early' recorded before"));
    // The warning doesn't drop the event; it is still kept in the recorded list.
    EXPECT_EQ(AnalyticsService::Get().Recorded().size(), 1u);
}

TEST_F(StandInServices, PublisherSdkCallsItsReadyListenersAfterTheDelay) {
    auto& sdk = PublisherSdk::Get();
    sdk.Delay().SetFrames(1);
    std::vector<std::string> heard;
    sdk.AddReadyListener([&] { heard.push_back("first"); });
    // Placed between two working listeners to show that an exception is logged and the listeners
    // after it are still called.
    sdk.AddReadyListener([&] { throw InvalidOperationException("listener broke"); });
    sdk.AddReadyListener([&] { heard.push_back("third"); });
    sdk.Initialize();
    Frames(1);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_TRUE(sdk.IsReady());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener broke"));

    // Once the SDK is ready, a new listener is called inside AddReadyListener itself, with no
    // frame in between. The three further frames show that it isn't called a second time.
    sdk.AddReadyListener([&] { heard.push_back("late"); });
    EXPECT_EQ(heard.back(), "late");
    Frames(3);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(StandInServices, PublisherSdkJournalsLevelNotifications) {
    auto& sdk = PublisherSdk::Get();
    sdk.Delay().SetFrames(0);
    sdk.Initialize();
    Frames(1);
    int completed = 0;
    sdk.NotifyLevelStarted(PublisherSdk::LevelType::Regular, 3, {}, "Arizona");
    sdk.NotifyLevelCompleted(PublisherSdk::LevelType::Regular, 3, [&] { ++completed; }, "Arizona");
    // 2 to the power 32, which would become 0 if the level were cut to 32 bits.
    sdk.NotifyLevelFailed(PublisherSdk::LevelType::Regular, 4294967296LL, {}, "None");
    // The completion action isn't run inside the notify call; it waits for the next frame.
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);

    auto lines = Lines("publisher-sdk.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["call"], "Ready");
    // The frame number is copied from the line under test, which leaves its value open while all
    // other fields must match exactly. The empty action passed to NotifyLevelStarted is journalled
    // as completionAction false.
    EXPECT_EQ(lines[2], (nlohmann::json{{"service", "publisher-sdk"},
                                        {"frame", lines[2]["frame"]},
                                        {"call", "NotifyLevelStarted"},
                                        {"levelType", "Regular"},
                                        {"level", 3},
                                        {"customText", "Arizona"},
                                        {"completionAction", false}}));
    EXPECT_EQ(lines[3]["completionAction"], true);
    EXPECT_EQ(lines[4]["level"], 4294967296LL);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "NotifyLevelFailed Regular level 4294967296 'None'"));
}

TEST_F(StandInServices, HapticsRecordsLogsAndJournalsEachPreset) {
    auto& haptics = Haptics::Get();
    haptics.Play(Haptics::Preset::HeavyImpact);
    haptics.Play(Haptics::Preset::Selection);
    // A value outside the presets is logged as an error and goes into neither the played list nor
    // the journal, so both hold two entries after three calls.
    haptics.Play(static_cast<Haptics::Preset>(9));
    EXPECT_EQ(haptics.Played(), (std::vector<Haptics::Preset>{Haptics::Preset::HeavyImpact,
                                                               Haptics::Preset::Selection}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "9 is not a haptic preset"));
    auto lines = Lines("haptics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["preset"], "HeavyImpact");
    EXPECT_EQ(lines[0]["number"], 6);
    EXPECT_EQ(lines[1]["number"], 0);
}

TEST_F(StandInServices, AJournalThatCannotBeWrittenIsLoggedOnceAndStillRecords) {
    // The override names a path that the next line occupies with a regular file, so no journal can
    // be created beneath it.
    DataDirectory::SetOverride(folder / "not-a-folder");
    std::ofstream(folder / "not-a-folder") << "a file in the way";
    Haptics::Get().Play(Haptics::Preset::Success);
    Haptics::Get().Play(Haptics::Preset::Failure);
    EXPECT_EQ(Haptics::Get().Journal().Records().size(), 2u);
    int reports = 0;
    // The comparison is evaluated before the addition, so each matching message adds 1. Two failed
    // appends must give a single report.
    for (const auto& e : log.Entries()) reports += e.message.find("cannot append") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(StandInServices, WhatIsAskedFromTheMainThreadQueueCompletesNoEarlierThanTheNextFrame) {
    auto& analytics = AnalyticsService::Get();
    analytics.Delay().SetFrames(0);
    auto& sdk = PublisherSdk::Get();
    int completed = 0;
    // Both requests are made from inside the queue's run. With a delay of 0 they could finish in
    // the completion step that follows in the same frame, but they must wait for the next, so it
    // takes two frames here instead of one.
    MainThreadQueue::Main().Post([&] {
        analytics.InitializeAsync();
        sdk.NotifyLevelCompleted(PublisherSdk::LevelType::Regular, 1, [&] { ++completed; });
    });
    Frames(1);
    EXPECT_FALSE(analytics.IsInitialized()) << "the queue runs just before the completion step of the same frame";
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_TRUE(analytics.IsInitialized());
    EXPECT_EQ(completed, 1);
}

/*
 * Runs the analytics and SDK managers on the engine's own services and checks the recorded events
 * and the log lines. SetUp registers the services, injects the two managers and loads the configs;
 * Ready then initializes both and steps frames until their callbacks have come. After that a test
 * changes the progress or the currencies and sends an event, or raises an area event. Tests that
 * count their own events mark the first area as started before Ready, which keeps the first-run
 * start out of the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/PublisherSdk.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Buildings/AreaOpenHandler.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsManager.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/SDKManager/CorvaneTessaryManager.h"
#include "GameScripts/Levels/RegionsFixture.h"

namespace {

// The currency service's fake: fixed amounts, a behaviour beneath the locator as the real one is.
class FixedCurrencies : public CurrencyManager {
public:
    std::map<CurrencyId, Currency> amounts;
    // Returns a reference into the map, so a change to an amount shows at the next read. An id
    // without an amount throws, which lets a test make the building of an event fail.
    Currency& GetCurrency(CurrencyId id) override {
        auto it = amounts.find(id);
        if (it == amounts.end()) throw engine::ArgumentOutOfRangeException("id", ToString(id));
        return it->second;
    }
};

using Type = IAnalyticsManager::EventProgressionType;
using Level = IAnalyticsManager::EventLevelType;
using MissionType = IAnalyticsManager::EventMissionProgressionType;

}  // namespace

// Both reporting services over the engine's stand-ins, with the content's analytics events and regions configs.
class Reporting : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        currencies = object->AddComponent<FixedCurrencies>();
        locator->BecomeInstance();
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsInMemory>());
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        // Passed as a plain pointer because the component belongs to its game object; the services
        // made here are handed over as unique pointers.
        locator->RegisterService<ICurrencyManager>(static_cast<ICurrencyManager*>(currencies));
        locator->RegisterService<GameStateMachine>(nullptr);
        analytics = locator->RegisterService<IAnalyticsManager>(std::make_unique<AnalyticsManager>());
        sdk = locator->RegisterService<ISDKManager>(std::make_unique<CorvaneTessaryManager>());
        // Injection comes after the registrations because it looks the dependencies up in the
        // locator.
        ServicesInjector::Inject(static_cast<IInjectable*>(analytics), InjectionMethod::ClassHierarchy);
        ServicesInjector::Inject(static_cast<IInjectable*>(sdk), InjectionMethod::ClassHierarchy);
        events = configs->Load(ContentDocument("configs/AnalyticsEventsConfig.json"), "AnalyticsEventsConfig");
        configs->Load(ContentDocument("configs/AreasConfig.json"), "AreasConfig");
        // Reset by hand, since one test calls SetUp again on the same fixture object.
        analyticsReady = sdkReady = 0;
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
            // The amounts differ by currency, bills 10 and intel 11, so a mix-up between
            // parameters would show.
            currencies->amounts[id] = Currency(id, 10 + static_cast<std::uint64_t>(id));
        }
    }
    void Ready(int analyticsFrames = 0, int sdkFrames = 0) {
        // The delays must be set before Initialize starts the waiting. Stepping the longer delay
        // plus two frames lets both callbacks arrive: delays of 1 and 4 give 6 frames.
        engine::AnalyticsService::Get().Delay().SetFrames(analyticsFrames);
        engine::PublisherSdk::Get().Delay().SetFrames(sdkFrames);
        analytics->Initialize([this] { ++analyticsReady; });
        sdk->Initialize([this] { ++sdkReady; });
        Frames(std::max(analyticsFrames, sdkFrames) + 2);
    }
    const std::vector<engine::AnalyticsEvent>& Recorded() const { return engine::AnalyticsService::Get().Recorded(); }
    template <class T>
    static T Parameter(const engine::AnalyticsEvent& event, const std::string& name) {
        // The stored type must match exactly, so an int32 parameter read as int64 throws just as a
        // missing one does, and the test fails with the parameter's name.
        const auto* value = event.Find(name);
        if (!value || !std::holds_alternative<T>(*value)) throw std::runtime_error("no parameter " + name);
        return std::get<T>(*value);
    }

    TemporaryDataDirectory data;
    ServicesLocator* locator = nullptr;
    FixedCurrencies* currencies = nullptr;
    ConfigsInMemory* configs = nullptr;
    ProgressInMemory* progress = nullptr;
    AnalyticsManager* analytics = nullptr;
    CorvaneTessaryManager* sdk = nullptr;
    engine::DataAsset* events = nullptr;
    int analyticsReady = 0;
    int sdkReady = 0;
};

TEST_F(Reporting, AFirstRunReportsArizonasStartOncePerServiceThatIsReadyInTime) {
    struct Case {
        const char* name;
        int analyticsFrames, sdkFrames;
        std::size_t starts;
        bool dropped;
    };
    // With analytics ready after 1 frame and the SDK after 4, two starts are recorded. The other
    // way round, the start is reported before analytics can take it: nothing is recorded and an
    // error is logged. The SDK's own notification appears in both cases.
    const Case cases[] = {{"analytics first", 1, 4, 2, false}, {"the SDK first", 4, 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a fresh progress record, with the first area not yet started, and a fresh
        // set of services.
        TearDown();
        SetUp();
        Ready(c.analyticsFrames, c.sdkFrames);
        EXPECT_EQ(analyticsReady, 1);
        EXPECT_EQ(sdkReady, 1);
        EXPECT_TRUE(progress->progress.Areas->IsFirstAreaStarted);
        EXPECT_EQ(Recorded().size(), c.starts);
        for (const auto& event : Recorded()) {
            EXPECT_EQ(event.Name(), "level_progression");
            EXPECT_EQ(Parameter<std::string>(event, "chapter_name"), "Arizona");
            EXPECT_EQ(Parameter<std::string>(event, "level_progression_type"), "Start");
        }
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Analytics event not sent: LevelProgression."), c.dropped);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NotifyLevelStarted Number: 1, Name: Arizona"));
    }
}

TEST_F(Reporting, EventsCarryTheirParametersAndTheBlocksTheConfigGivesThem) {
    progress->progress.Areas->IsFirstAreaStarted = true;
    Ready();
    progress->progress.Areas->RegisterCapturedArea(AreaId::Arizona);
    progress->progress.Areas->RegisterUnlockedArea(AreaId::Utah);
    // The amount is unsigned but the parameter is a signed 64-bit integer, so the largest value
    // has to be clamped to the signed maximum; a plain cast would turn it into -1.
    currencies->amounts[CurrencyId::Gems].SetAmount(std::numeric_limits<std::uint64_t>::max());
    analytics->SendProgressionEvent(Type::Complete, Level::Regular, AreaId::Arizona);
    progress->progress.Missions->SetMissionCompletedSteps(MissionId::FirstEscort, 2);
    analytics->SendMissionEvent(MissionId::FirstEscort, MissionType::StepComplete);
    analytics->SendMissionEvent(MissionId::Quest1Accept, MissionType::Start);
    ASSERT_EQ(Recorded().size(), 3u);

    const auto& level = Recorded()[0];
    EXPECT_EQ(Parameter<std::string>(level, "chapter_name"), "Arizona");
    EXPECT_EQ(Parameter<std::string>(level, "level_progression_type"), "Complete");
    EXPECT_EQ(Parameter<std::string>(level, "level_type"), "Regular");
    EXPECT_EQ(Parameter<std::string>(level, "last_unlocked_chapter"), "Utah");
    EXPECT_EQ(Parameter<std::string>(level, "last_captured_chapter"), "Arizona");
    // Elapsed time varies from run to run, so the check asks no more than that it exists as a
    // float and is not negative.
    EXPECT_GE(Parameter<float>(level, "time_from_game_start"), 0.0f);

    const auto& step = Recorded()[1];
    EXPECT_EQ(step.Name(), "mission_progression");
    EXPECT_EQ(Parameter<std::string>(step, "mission_id"), "FirstEscort");
    EXPECT_EQ(Parameter<std::int32_t>(step, "mission_completed_steps"), 2);
    EXPECT_EQ(Parameter<std::string>(step, "mission_progression_type"), "StepComplete");
    EXPECT_EQ(Parameter<std::int64_t>(step, "currency_bills"), 10);
    EXPECT_EQ(Parameter<std::int64_t>(step, "currency_intel"), 11);
    EXPECT_EQ(Parameter<std::int64_t>(step, "currency_gems"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Parameter<std::int32_t>(Recorded()[2], "mission_completed_steps"), 0) << "no record: 0";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Reporting, WithNoRegionUnlockedTheLevelIsNoneAndAnArrestFailsLevelZero) {
    progress->progress.Areas->IsFirstAreaStarted = true;
    Ready();
    progress->progress.Areas->RegisterCapturedArea(AreaId::Arizona);
    // No area is passed, so the event has to find one itself. Arizona is captured but not
    // unlocked, and a capture alone does not count.
    analytics->SendProgressionEvent(Type::Fail, Level::Regular);
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(Parameter<std::string>(Recorded()[0], "chapter_name"), "None");
    sdk->OnLevelFail();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NotifyLevelFailed Number: 0, Name: None"));
}

TEST_F(Reporting, AnEventThatCannotBeBuiltIsDroppedWithAnErrorNamingIt) {
    progress->progress.Areas->IsFirstAreaStarted = true;
    struct Case {
        const char* name;
        nlohmann::json document;
        const char* says;
    };
    // Builds a config whose keys and values are parallel arrays. Entry 1, the one a level
    // progression event uses, gets the given block, and entry 2 stays bare.
    auto withBlock = [](nlohmann::json block) {
        return nlohmann::json{{"Configs", {{"keyData", {1, 2}}, {"valueData", {{{"Id", 1}, {"AdditionalData", {block}}},
                                                                                {{"Id", 2}}}}}}};
    };
    // The failures come from three places: no entry under key 1, a block category that is not
    // supported, and a currency for which the fake holds no amount.
    const Case cases[] = {
        {"no entry", {{"Configs", {{"keyData", {2}}, {"valueData", {{{"Id", 2}}}}}}}, "LevelProgression event is dropped"},
        {"AB test block", withBlock({{"Category", 3}}), "ABTest block of extra parameters is not implemented"},
        {"unknown currency", withBlock({{"Category", 1}, {"CurrencyIds", {3}}}), "LevelProgression event is dropped"},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect the same text, so a line left from an earlier case would let a later
        // one pass wrongly.
        log.Clear();
        // Loaded after Ready, so the manager must pick up the new document without being
        // initialized again.
        configs->Load(c.document, "AnalyticsEventsConfig");
        const std::size_t before = Recorded().size();
        EXPECT_NO_THROW(analytics->SendProgressionEvent(Type::Start, Level::Regular, AreaId::Utah));
        EXPECT_EQ(Recorded().size(), before);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says));
    }
}

TEST_F(Reporting, CapturesAndUnlocksBecomeLevelNotificationsNumberedByTheRegionsOrder) {
    progress->progress.Areas->IsFirstAreaStarted = true;
    Ready();
    // Raising the events is enough, with no call to the SDK manager. The progress record is left
    // alone, so the numbers cannot come from a count of captures: they are places in the regions'
    // order counted from 1, with Arizona at 1, Utah at 2 and California at 3.
    AreaOpenHandler::OnAreaCaptured.Raise(AreaId::Utah);
    AreaOpenHandler::OnAreaUnlocked.Raise(AreaId::California);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NotifyLevelCompleted Number: 2, Name: Utah"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NotifyLevelStarted Number: 3, Name: California"));
}

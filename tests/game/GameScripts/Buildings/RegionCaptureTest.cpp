/*
 * Boots the real content into play and drives region captures by adding experience, then compares
 * the saved record, the states of the map's regions and gates, and the order of the log lines.
 * Boot comes first in each test, because it fills the locator, map and handler pointers that the
 * other helpers use. A test then adds experience up to a region's threshold, steps frames until
 * the handler has nothing left to play, and checks the result. The log ties these together: it is
 * cleared at the end of Boot, so what it holds afterwards comes from the capture under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Buildings/AreaOpenHandler.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Effects/EffectsId.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"

// The game booted into play on a record whose intro was played; experience comes through the currency service,
// as rewards bring it, and the city's capture handler plays what it reaches, with the world paused or not.
class RegionCapture : public EngineTest {
protected:
    // The record and the manifest have to be in place before the scene loads, since the start-up
    // works from both. The 40 frames give the asynchronous load time to bring up the locator, the
    // map and the handler, which are then looked up in that order because each is reached through
    // the one before.
    void Boot() {
        PlayerProgress saved(1);
        saved.IsIntroPlayed = true;
        saved.Areas->IsFirstAreaStarted = true;
        engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(40);
        locator = ServicesLocator::Instance();
        ASSERT_NE(locator, nullptr);
        map = locator->GetService<IGameFactory>()->Map();
        ASSERT_NE(map, nullptr);
        handler = map->GetGameObject().GetComponentInChildren<AreaOpenHandler>();
        ASSERT_NE(handler, nullptr);
        log.Clear();
    }
    void TearDown() override {
        // Manifest and forced failures are set through static calls on the catalogue, not held by
        // the fixture, so they are cleared here to keep one test's settings out of the next.
        engine::Catalogue::ClearTestSettings();
        EngineTest::TearDown();
    }
    // The experience that captures the region in the content's steps.
    std::uint64_t Threshold(AreaId id) {
        // Read from the configs, so the tests keep working when the content's thresholds change.
        return static_cast<std::uint64_t>(Area::CaptureThreshold(*locator->GetService<IConfigsProvider>(), id));
    }
    void AddExperience(std::uint64_t amount) {
        locator->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Experience).Add(amount);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // Steps until the handler has played everything it was given (at most a minute of frames), going past the
    // area window's pages as a player would.
    void UntilIdle() {
        ::UI* root = locator->GetService<IUIFactory>()->UI();
        AreaOpenedWindow* window = root ? root->AreaOpenedWindow() : nullptr;
        for (int i = 0; i < 3600 && handler->IsUnlocking(); ++i) {
            // Clicks fall on passes 29, 59, 89 and so on, about two a second. The loop does not
            // ask which page is showing, so it raises both buttons, each only if it exists.
            if (window && i % 30 == 29) {
                if (window->MapNextButton()) window->MapNextButton()->OnClickUp.Raise();
                if (window->GateNextButton()) window->GateNextButton()->OnClickUp.Raise();
            }
            Frames(1);
        }
        // The loop also ends when its limit runs out, so this tells a finished sequence from a
        // stuck one.
        ASSERT_FALSE(handler->IsUnlocking());
    }
    Area::AreaState State(AreaId id) const { return map->GetState(id)->CurrentAreaState(); }
    PlayerProgress::AreasData& Record() const {
        return *locator->GetService<IPlayerProgressManager>()->PlayerProgress().Areas;
    }
    StateGate* GateTo(AreaId from, AreaId to) const {
        // Several gates may open with the same region, so the destination picks among them. The
        // result is null when none matches, and None for both finds the gate that has no region on
        // either side.
        for (StateGate* gate : map->GetGatesThatOpenWith(from)) {
            if (gate->LeadsToArea() == to) return gate;
        }
        return nullptr;
    }
    bool ControlOn() const { return locator->GetService<IPlayerController>()->IsEnabled(); }
    // Where each text first appears in the log; -1 when it does not.
    std::vector<int> Order(const std::vector<std::string>& texts) const {
        // Positions come back in the order of the texts given, so a sorted result means the lines
        // were logged in that order. A missing first line gives -1, which still sorts, so callers
        // check for negative values as well.
        std::vector<int> at;
        for (const std::string& text : texts) {
            int found = -1;
            for (std::size_t i = 0; i < log.Entries().size() && found < 0; ++i) {
                if (log.Entries()[i].message.find(text) != std::string::npos) found = static_cast<int>(i);
            }
            at.push_back(found);
        }
        return at;
    }

    TemporaryDataDirectory data;
    ServicesLocator* locator = nullptr;
    Map* map = nullptr;
    AreaOpenHandler* handler = nullptr;
};

TEST_F(RegionCapture, ReachingTheThresholdRecordsAtOnceThenPlaysTheCaptureAndOpensTheGateInRealTime) {
    Boot();
    // Stops one short of the threshold: if the content asked for 100, this would add 99 and the
    // single point further down would complete it.
    AddExperience(Threshold(AreaId::Arizona) - 1);
    Frames(2);
    EXPECT_FALSE(handler->IsUnlocking());
    engine::Time::SetTimeScale(0);  // the sequence runs on real time
    AddExperience(1);
    // No frame is stepped since the last point was added, so the record, the unlocked neighbour
    // and the loss of control must all come from the Add call itself. A player who quits during
    // the sequence therefore keeps the capture.
    EXPECT_TRUE(Record().IsAreaCaptured(AreaId::Arizona)) << "recorded before anything plays";
    EXPECT_TRUE(Record().IsAreaUnlocked(AreaId::Utah));
    EXPECT_FALSE(ControlOn());
    EXPECT_EQ(State(AreaId::Arizona), Area::AreaState::Unlocked) << "shown captured after the camera's blend";
    StateGate* gate = GateTo(AreaId::Arizona, AreaId::Utah);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsOpen());
    // Runs with the time scale still at 0: a step that waited on scaled time would never finish
    // and the helper would reach its limit.
    UntilIdle();
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(State(AreaId::Arizona), Area::AreaState::Captured);
    EXPECT_EQ(State(AreaId::Utah), Area::AreaState::Unlocked) << "the gate leads to it";
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_FALSE(gate->View()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ControlOn());
    // Both notifications are expected ahead of the state changes, and the captured region's state
    // ahead of the one it unlocks.
    const std::vector<int> at = Order({"NotifyLevelCompleted Number: 1, Name: Arizona",
                                       "NotifyLevelStarted Number: 2, Name: Utah", "Arizona State Captured.",
                                       "Utah State Unlocked."});
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], 0) << i;
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Once captured, no more experience captures it again.
    AddExperience(100);
    EXPECT_FALSE(handler->IsUnlocking());
}

TEST_F(RegionCapture, ThresholdsCrossedInOneChangePlayInConfigOrderAndTheLastRegionUnlocksNothing) {
    Boot();
    AddExperience(Threshold(AreaId::Texas));  // every region's threshold reached at once
    UntilIdle();
    // Has to match the order in the configs. The position plus one is the number in the log line,
    // so Arizona is 1 and Texas is 7.
    const AreaId order[] = {AreaId::Arizona,   AreaId::Utah,     AreaId::California, AreaId::Nevada,
                            AreaId::NewMexico, AreaId::Colorado, AreaId::Texas};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(State(order[i]), Area::AreaState::Captured) << ToString(order[i]);
        // Each capture unlocks the region after it, and here that region has already reached its
        // own threshold, so a careless unlock could turn a recorded capture back.
        EXPECT_TRUE(Record().IsAreaCaptured(order[i])) << "an unlock never writes over a capture";
        lines.push_back("NotifyLevelCompleted Number: " + std::to_string(i + 1) + ", Name: " + ToString(order[i]));
    }
    const std::vector<int> at = Order(lines);
    for (int index : at) EXPECT_GE(index, 0);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    // Order gives -1 for a text it does not find, so a negative value means no such line was
    // logged.
    EXPECT_LT(Order({"NotifyLevelStarted Number: 0"})[0], 0) << "no start for the region after the last";
    EXPECT_EQ(Record().GetAreaData(AreaId::None), nullptr);
    // With every region captured, the gates still closed must be exactly those that open with no
    // region.
    for (const auto& gate : map->Gates()) {
        EXPECT_EQ(gate->IsOpen(), gate->UnlocksWithAreaId() != AreaId::None) << gate->GetGameObject().Name();
    }
    EXPECT_EQ(GateTo(AreaId::None, AreaId::None)->Text()->Text(), StateGate::KeepPlayingText);
    EXPECT_TRUE(ControlOn());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RegionCapture, AFailedFireworksRequestIsLoggedAndTheCaptureGoesOn) {
    nlohmann::json effects = engine::DocumentLoader::ReadFile(SPYCITY_CONTENT_DIR "/configs/EffectsConfig.json");
    // The config stores its dictionary as two parallel arrays, so the index of a key in keyData
    // also picks its entry in valueData.
    const auto& keys = effects["Configs"]["keyData"];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == static_cast<int>(EffectsId::FireworkBlueBlast)) {
            // Set before Boot, so the failure is already in force whenever the game first asks for
            // the template.
            engine::Catalogue::SetFailure(effects["Configs"]["valueData"][i]["Template"], true);
        }
    }
    Boot();
    AddExperience(Threshold(AreaId::Arizona));
    UntilIdle();
    EXPECT_EQ(State(AreaId::Arizona), Area::AreaState::Captured);
    EXPECT_TRUE(GateTo(AreaId::Arizona, AreaId::Utah)->IsOpen());
    // An error is expected in this test, so it looks for the message instead of asking for an
    // error count of zero.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the fireworks of Arizona could not be played"));
    EXPECT_TRUE(ControlOn());
}

TEST_F(RegionCapture, AHandlerDisabledMidWayGivesControlBackAndTheNextStartShowsTheRecord) {
    Boot();
    AddExperience(Threshold(AreaId::Arizona));
    // Ten frames land inside the sequence but before the gate opens; the checks on both sides of
    // the disabling confirm it.
    Frames(10);
    ASSERT_TRUE(handler->IsUnlocking());
    EXPECT_FALSE(ControlOn());
    handler->SetEnabled(false);
    EXPECT_FALSE(handler->IsUnlocking());
    EXPECT_TRUE(ControlOn());
    EXPECT_FALSE(GateTo(AreaId::Arizona, AreaId::Utah)->IsOpen()) << "cut short before the gate";
    EXPECT_TRUE(Record().IsAreaCaptured(AreaId::Arizona));
    // Initializing again rebuilds the map from the record, as the next start would. The capture
    // was recorded before anything played, so cutting the sequence short loses only the show and
    // the gate still ends up open.
    map->Initialize();
    EXPECT_EQ(State(AreaId::Arizona), Area::AreaState::Captured);
    EXPECT_TRUE(GateTo(AreaId::Arizona, AreaId::Utah)->IsOpen());
}

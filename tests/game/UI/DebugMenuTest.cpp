/*
 * Checks the debug menu inside the booted game: how it opens, and what its buttons do to levels,
 * saves, the frame counter and time. The gesture test calls a static function with plain
 * coordinates, while the others start from the level loop state and work through injected input,
 * button presses or direct calls on the menu. Commands act over the following frames, so a test
 * steps frames before it reads the state machine or the current level. Button lookups throw when
 * nothing matches, which fails the test at that point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoadingState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Levels/Level.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Debug/DebugMenu.h"
#include "game/GameScripts/UI/Debug/FrameRateReadout.h"

TEST(DebugMenuGesture, ThreeTouchesOpenOnlyWithOneInEachOfTheThreeCornerBoxes) {
    // On a screen of 1000 by 2000 the box edges lie at x = 150 on the left, y = 300 at the bottom
    // and y = 1700 at the top. The origin is the bottom left corner.
    constexpr float W = 1000, H = 2000;
    const engine::Vector2 topLeft{10, 1990}, topRight{990, 1990}, bottomLeft{10, 10}, bottomRight{990, 10};
    struct Case {
        const char* name;
        std::vector<engine::Vector2> touches;
        bool opens;
    };
    // A box includes its lower edge and excludes its upper one: y = 1700 still counts as top and 0
    // as inside, but x = 150 is no longer left and y = 300 no longer bottom. The count must be
    // exactly three, so a fourth touch spoils the gesture even when all three boxes are filled.
    const std::vector<Case> cases = {
        {"the three corners", {topLeft, topRight, bottomLeft}, true},
        {"the three corners in another order", {bottomLeft, topLeft, topRight}, true},
        {"two in one corner", {topLeft, {20, 1980}, bottomLeft}, false},
        {"four, one in each corner", {topLeft, topRight, bottomLeft, bottomRight}, false},
        {"two", {topLeft, topRight}, false},
        {"none", {}, false},
        {"x = 0.15 W is outside the left boxes", {{150, 1990}, topRight, bottomLeft}, false},
        {"just inside 0.15 W", {{149.9f, 1990}, topRight, bottomLeft}, true},
        {"y = 0.85 H is inside the top boxes", {{10, 1700}, topRight, bottomLeft}, true},
        {"y = 0.15 H is outside the bottom box", {topLeft, topRight, {10, 300}}, false},
        {"x = 0 and y = 0 are inside", {{0, 1999}, {999, 1999}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugMenu::IsOpenGesture(c.touches, W, H), c.opens) << c.name;
    }
}

// The game from its boot scene, played into its loop state, with the debug menu of the UI root.
class DebugMenuTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        machine = locator->GetService<GameStateMachine>();
        // Inactive objects are searched too, so the menu is found whether or not it is showing.
        auto menus = engine::GameObject::FindObjectsOfType<DebugMenu>(true);
        // The check has to stop SetUp here, since front() on an empty list is undefined. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_EQ(menus.size(), 1u);
        menu = menus.front();
    }
    void TearDown() override {
        // Injected keys and touches belong to the shared input system, so one left held by a test
        // would reach the next.
        engine::InputSystem::Get().Injector().Clear();
        EngineTest::TearDown();
    }
    template <class State>
    bool IsIn() const {
        // The cast also accepts a class derived from State, and gives false when there is no
        // current state.
        return dynamic_cast<State*>(machine->CurrentState()) != nullptr;
    }
    // The plain button whose click calls the operation.
    engine::Button& CommandButton(const std::string& operation) const {
        for (auto* button : menu->GetComponentsInChildren<engine::Button>(true)) {
            // The button is found by the operation bound to its click and not by its name, so the
            // lookup also proves that the binding exists.
            for (const auto& call : button->ClickCalls()) {
                if (call.operation == operation) return *button;
            }
        }
        throw std::runtime_error("no button calls " + operation);
    }
    HyperCasualButton& Named(const std::string& name) const {
        // These buttons are found by object name, inactive ones included, because the tests also
        // look at the hidden one of a pair.
        for (auto* button : menu->GetComponentsInChildren<HyperCasualButton>(true)) {
            if (button->GetGameObject().Name() == name) return *button;
        }
        throw std::runtime_error("no button " + name);
    }
    engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }
    void OpenByKeys() {
        // All three keys go down before a frame passes, so the menu sees them held together. They
        // are let go afterwards so that they do not stay held for the rest of the test.
        for (auto key : {engine::KeyCode::Q, engine::KeyCode::F, engine::KeyCode::J}) Inject().PressKey(key);
        Frames(2);
        for (auto key : {engine::KeyCode::Q, engine::KeyCode::F, engine::KeyCode::J}) Inject().ReleaseKey(key);
        Frames(2);
    }
    ILevelsGenerator& Levels() const { return *locator->GetService<ILevelsGenerator>(); }

    GameStateMachine* machine = nullptr;
    DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, KeysOpenTheMenuOnlyAllThreeTogetherAndNotUnderThreeTouches) {
    ASSERT_TRUE(IsIn<LevelLoopState>());
    EXPECT_FALSE(menu->IsOpen());
    Inject().PressKey(engine::KeyCode::Q);
    Inject().PressKey(engine::KeyCode::F);
    Frames(3);
    EXPECT_FALSE(menu->IsOpen()) << "Q and F without J";

    // Three touches that are no gesture keep the keys from being looked at.
    Inject().BeginTouch(1, {500, 500});
    Inject().BeginTouch(2, {510, 500});
    Inject().BeginTouch(3, {520, 500});
    // All three keys are now held, yet the menu stays closed: with three touches down only the
    // gesture is judged, and these lie together in the middle of the screen.
    Inject().PressKey(engine::KeyCode::J);
    Frames(3);
    EXPECT_FALSE(menu->IsOpen());
    // The keys were never released, so the menu opens without a new press as soon as the touches
    // end.
    for (int id : {1, 2, 3}) Inject().EndTouch(id);
    Frames(3);
    EXPECT_TRUE(menu->IsOpen()) << "the keys are held once the touches are gone";

    menu->Close();
    EXPECT_FALSE(menu->IsOpen());
    // The lookup throws if no button is bound to this operation, so the call is a check even
    // though its result is dropped.
    CommandButton("ChooseNextLevel");  // the panel exists with its bindings
}

TEST_F(DebugMenuTest, TheLevelCommandsSwitchStatesAndTheMenuStaysOpen) {
    OpenByKeys();
    ASSERT_TRUE(menu->IsOpen());
    auto* control = locator->GetService<IPlayerController>();
    struct Step {
        const char* operation;
        // A pointer to the matching IsIn instance lets each row name its expected state by type.
        bool (DebugMenuTest::*in)() const;
        bool controlOn;
    };
    // The order matters, as each step starts from the state the one before it left. The last
    // restart brings the game back to the loop state, where the level commands below begin.
    const std::vector<Step> steps = {
        {"CompleteLevel", &DebugMenuTest::IsIn<LevelCompletedState>, false},
        {"RestartLevel", &DebugMenuTest::IsIn<LevelLoopState>, true},
        {"LoseLevel", &DebugMenuTest::IsIn<LevelFailedState>, false},
        {"RestartLevel", &DebugMenuTest::IsIn<LevelLoopState>, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.operation);
        CommandButton(step.operation).Press();
        Frames(2);
        EXPECT_TRUE((this->*step.in)());
        EXPECT_EQ(control->IsEnabled(), step.controlOn);
        EXPECT_TRUE(menu->IsOpen());
    }

    // The number is taken before any level is chosen, so that it can be compared after the switch
    // to Level_02.
    const int number = Levels().CurrentLevelNumber();
    CommandButton("ChooseNextLevel").Press();
    Frames(5);
    EXPECT_TRUE(IsIn<LevelLoopState>());
    ASSERT_NE(Levels().CurrentLevel(), nullptr);
    EXPECT_EQ(Levels().CurrentLevel()->Name(), "Level_02");
    EXPECT_EQ(Levels().CurrentLevelNumber(), number) << "the menu's next level keeps the number";
    CommandButton("ChooseNextLevel").Press();
    Frames(5);
    EXPECT_EQ(Levels().CurrentLevel()->Name(), "Level_03");
    // Two switches leave a single level alive, so each spawn has removed the level before it.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Level>().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DebugMenuTest, TheLoadingStateSpawnsTheNextLevelRaisesTheNumberAndPlaysOn) {
    auto* loading = machine->GetState<LevelLoadingState>();
    // The action has to be set before the state is entered, since entering is what carries it out.
    loading->SetAction(LevelLoadingState::Action::SpawnNextLevel);
    machine->Enter<LevelLoadingState>();
    EXPECT_TRUE(IsIn<LevelLoadingState>());
    // The number rises within Enter, while the level itself and the move to the loop state come
    // over the next frames.
    EXPECT_EQ(Levels().CurrentLevelNumber(), 2);
    Frames(5);
    EXPECT_TRUE(IsIn<LevelLoopState>());
    EXPECT_EQ(Levels().CurrentLevel()->Name(), "Level_02");
    auto& record = locator->GetService<IPlayerProgressManager>()->PlayerProgress();
    // The saved index counts from 0 and the number from 1, so the second level is index 1 and
    // number 2.
    EXPECT_EQ(record.CurrentLevelIndex, 1);

    // A respawn goes the same way through the loading state but leaves both the level and its
    // number as they were.
    loading->SetAction(LevelLoadingState::Action::RespawnCurrentLevel);
    machine->Enter<LevelLoadingState>();
    Frames(5);
    EXPECT_TRUE(IsIn<LevelLoopState>());
    EXPECT_EQ(Levels().CurrentLevel()->Name(), "Level_02");
    EXPECT_EQ(Levels().CurrentLevelNumber(), 2);

    // Spawns heard after leaving the state switch nothing.
    Levels().SpawnNextLevel();
    // No frame has passed since the spawn was requested, so its end comes when the completed state
    // is already current. A loading state that still listened would switch to the loop state here.
    machine->Enter<LevelCompletedState>();
    Frames(5);
    EXPECT_TRUE(IsIn<LevelCompletedState>());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // With no action set nothing is spawned, so no event comes to move the machine on: it logs an
    // error and stays.
    loading->SetAction(LevelLoadingState::Action::None);
    machine->Enter<LevelLoadingState>();
    Frames(5);
    EXPECT_TRUE(IsIn<LevelLoadingState>()) << "without an action it waits";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Action needs to be set before entering LevelLoadingState."));
}

TEST_F(DebugMenuTest, ClearingSavesDeletesTheFilesShowsItsDoneButtonAndNothingIsWrittenAfter) {
    OpenByKeys();
    // Losing the focus makes the manager write the save file, which gives the test something to
    // delete. The preferences get a key and a save of their own for the same reason.
    locator->GetService<SaveLoadManager>()->OnApplicationFocus(false);
    engine::Preferences::Default().SetInt("fake.lb.rank", 120);
    engine::Preferences::Default().Save();
    ASSERT_TRUE(std::filesystem::exists(data / engine::SaveStore::FileName));
    ASSERT_TRUE(std::filesystem::exists(data / engine::Preferences::FileName));
    HyperCasualButton& clear = Named("Clear saves");
    HyperCasualButton& done = Named("Saves deleted");
    EXPECT_TRUE(clear.GetGameObject().ActiveSelf());
    EXPECT_FALSE(done.GetGameObject().ActiveSelf());

    menu->ClearSaves();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saves are deleted!"));
    EXPECT_FALSE(std::filesystem::exists(data / engine::SaveStore::FileName));
    EXPECT_FALSE(std::filesystem::exists(data / engine::Preferences::FileName));
    // The values held in memory must go as well as the file, or the next save would bring them
    // back.
    EXPECT_FALSE(engine::Preferences::Default().HasKey("fake.lb.rank"));
    EXPECT_FALSE(clear.GetGameObject().ActiveSelf());
    EXPECT_TRUE(done.GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->IsOpen());

    auto* saves = locator->GetService<SaveLoadManager>();
    // Losing the focus wrote a file before the clearing. Now it is tried twice with frames in
    // between, and must write nothing either time.
    saves->OnApplicationFocus(false);
    Frames(3);
    saves->OnApplicationFocus(false);
    EXPECT_FALSE(std::filesystem::exists(data / engine::SaveStore::FileName)) << "nothing written for the rest of the run";
    EXPECT_FALSE(saves->LastFocusSaveFailed()) << "a skipped save is no failed one";
    EXPECT_TRUE(done.GetGameObject().ActiveSelf());
}

TEST_F(DebugMenuTest, TheFrameCounterShowsAndHidesWithItsTwoButtons) {
    auto counters = menu->GetComponentsInChildren<FrameRateReadout>(true);
    ASSERT_EQ(counters.size(), 1u);
    FrameRateReadout& counter = *counters.front();
    EXPECT_FALSE(counter.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Named("Show FPS").GetGameObject().ActiveSelf());
    EXPECT_FALSE(Named("Hide FPS").GetGameObject().ActiveSelf());

    menu->ShowFPS();
    EXPECT_TRUE(counter.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Named("Show FPS").GetGameObject().ActiveSelf());
    EXPECT_TRUE(Named("Hide FPS").GetGameObject().ActiveSelf());
    // The reading is taken after 40 frames, about two thirds of a second at 60 a second, to give
    // the counter time to measure a rate.
    Frames(40);
    EXPECT_NEAR(counter.FramesPerSecond(), 60, 0.5f);
    menu->HideFPS();
    EXPECT_FALSE(counter.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Named("Show FPS").GetGameObject().ActiveSelf());
}

TEST_F(DebugMenuTest, TheTimeStopperOnTheMenuSwitchesTheTimeScaleWithT) {
    // From 0.5 the first press gives 1 and not 0, so a scale that is neither stopped nor normal
    // goes back to normal first. After that the presses alternate between 0 and 1.
    engine::Time::SetTimeScale(0.5f);
    for (float expected : {1.0f, 0.0f, 1.0f}) {
        Inject().PressKey(engine::KeyCode::T);
        Frames(1);
        // The key is released for a frame so that the next round counts as a new press.
        Inject().ReleaseKey(engine::KeyCode::T);
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), expected);
    }
}

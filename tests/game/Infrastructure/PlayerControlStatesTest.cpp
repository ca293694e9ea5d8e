/*
 * Boots the game's real content once and checks that player control follows the game state. The
 * test seeds a saved record, loads the boot scene and lets thirty frames pass, then takes the
 * state machine, the input service and the player control from the locator. After checking what
 * start-up left switched on, it drives the machine through further states by hand and compares the
 * control switch after each entry.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/InitializationState.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/InputController/InputController.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "Infrastructure/IntroPlayed.h"

class PlayerControlStates : public EngineTest {
protected:
    TemporaryDataDirectory data;
};

TEST_F(PlayerControlStates, StartUpTurnsInputOnAndTheStatesSwitchControl) {
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    // Must be saved before the boot scene loads. Without it the run would wait in the intro for
    // its button, and the check for LevelLoopState below would fail.
    SaveRecordWithIntroPlayed();
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(30);
    ServicesLocator* locator = ServicesLocator::Instance();
    ASSERT_NE(locator, nullptr);
    auto* machine = locator->GetService<GameStateMachine>();
    auto* input = dynamic_cast<InputController*>(locator->GetService<IInputController>());
    auto* control = locator->GetService<IPlayerController>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(dynamic_cast<LevelLoopState*>(machine->CurrentState()), nullptr);
    EXPECT_TRUE(input->IsInitialized());
    EXPECT_TRUE(input->IsEventSystemOn());
    EXPECT_TRUE(control->IsEnabled());
    auto* factory = locator->GetService<IGameFactory>();
    ASSERT_NE(factory->Spy(), nullptr);
    EXPECT_EQ(control->Player(), factory->Spy()) << "the game factory's spy is handed over";

    struct Step {
        void (GameStateMachine::*enter)();
        bool controlOn;
    };
    // The play state stands between the two end states, so each row has to flip the switch: on
    // from start-up, then off, on, off, on. A state that left control as it found it would fail
    // its row.
    const Step steps[] = {{&GameStateMachine::Enter<LevelFailedState>, false},
                          {&GameStateMachine::Enter<LevelLoopState>, true},
                          {&GameStateMachine::Enter<LevelCompletedState>, false},
                          {&GameStateMachine::Enter<LevelLoopState>, true}};
    for (const Step& step : steps) {
        (machine->*step.enter)();
        EXPECT_EQ(control->IsEnabled(), step.controlOn) << engine::Demangle(typeid(*machine->CurrentState()).name());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

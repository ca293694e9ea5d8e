#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Buildings/AreaOpenHandler.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"

// A first run on an empty data directory: the spy walks from the start into the closed gate to Utah and stops
// there; experience enough for Arizona captures it, the window's two next buttons are tapped, and the spy walks
// on into Utah. A second run starts in play, with the gate open and the spy where it was saved.
class WalkIntoUtah : public EngineTest {
protected:
    void Boot() {
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
    }
    IGameFactory& Factory() const { return *ServicesLocator::Instance()->GetService<IGameFactory>(); }
    engine::Vector3 SpyAt() const { return Factory().Spy()->GetGameObject().GetTransform().Position(); }
    StateGate* GateToUtah() const {
        for (StateGate* gate : Factory().Map()->GetGatesThatOpenWith(AreaId::Arizona)) {
            if (gate->LeadsToArea() == AreaId::Utah) return gate;
        }
        return nullptr;
    }
    void Replay(engine::InputScript& script, int untilFrame) {
        while (static_cast<int>(engine::Time::FrameCount()) < untilFrame) {
            script.Apply(static_cast<int>(engine::Time::FrameCount()) + 1, engine::InputSystem::Get().Injector());
            Frames(1);
        }
    }
    // A tap where the button shows on the screen, through the event system as a finger would.
    void Tap(HyperCasualButton& button) {
        UI* ui = ServicesLocator::Instance()->GetService<IUIFactory>()->UI();
        const engine::Vector3 at = ui->UICamera()->WorldToScreenPoint(button.GetTransform().Position());
        auto& inject = engine::InputSystem::Get().Injector();
        inject.BeginTouch(1, {at.x, at.y});
        Frames(2);
        inject.EndTouch(1, {at.x, at.y});
        Frames(2);
    }
    bool Logged(const char* text) const { return log.Contains(engine::LogLevel::Info, text); }

    TemporaryDataDirectory data;
};

TEST_F(WalkIntoUtah, TheClosedGateStopsTheSpyUntilArizonaIsCapturedAndTheNextRunKeepsIt) {
    std::string error;
    std::optional<engine::InputScript> walk =
        engine::InputScript::Load(SPYCITY_TEST_DATA_DIR "/input/walk-to-utah.json", error);
    ASSERT_TRUE(walk) << error;
    Boot();
    Replay(*walk, 900);
    ASSERT_NE(ServicesLocator::Instance(), nullptr);
    EXPECT_TRUE(Logged("Game state: IntroState"));
    EXPECT_TRUE(Logged("Game state: LevelLoopState"));
    EXPECT_TRUE(Logged("Starting mission: FirstRecruiting"));
    StateGate* gate = GateToUtah();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_NEAR(SpyAt().x, 59.0f, 0.6f) << "stopped by the closed gate";
    EXPECT_NEAR(SpyAt().z, 30.0f, 3.0f) << "in the gate's opening";

    const float threshold = Area::CaptureThreshold(*ServicesLocator::Instance()->GetService<IConfigsProvider>(), AreaId::Arizona);
    ServicesLocator::Instance()->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Experience).Add(
        static_cast<std::uint64_t>(threshold));
    // Without the area window in the UI root the sequence waits for no button.
    AreaOpenedWindow* window = ServicesLocator::Instance()->GetService<IUIFactory>()->UI()->AreaOpenedWindow();
    AreaOpenHandler* handler = Factory().Map()->GetGameObject().GetComponentInChildren<AreaOpenHandler>();
    ASSERT_NE(handler, nullptr);
    Frames(300);  // the region's camera, the fireworks, then the map page waits
    if (window) {
        ASSERT_TRUE(handler->IsUnlocking());
        Tap(*window->MapNextButton());
    }
    Frames(240);  // the gate's camera and opening, then the gate page waits
    EXPECT_TRUE(gate->IsOpen());
    if (window) Tap(*window->GateNextButton());
    Frames(60);
    EXPECT_FALSE(handler->IsUnlocking());
    Replay(*walk, 2200);
    EXPECT_GT(SpyAt().x, 62.0f) << "in Utah";
    for (const char* line : {"Arizona State Captured.", "NotifyLevelCompleted Number: 1, Name: Arizona",
                             "NotifyLevelStarted Number: 2, Name: Utah", "Utah State Unlocked."}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    const engine::Vector3 saved = SpyAt();
    engine::World::Get().RaiseApplicationFocus(false);  // as the window's closing does: the game saves

    engine::World::Reset();
    log.Clear();
    Boot();
    Frames(60);
    ASSERT_NE(ServicesLocator::Instance(), nullptr);
    auto* machine = ServicesLocator::Instance()->GetService<GameStateMachine>();
    EXPECT_NE(dynamic_cast<LevelLoopState*>(machine->CurrentState()), nullptr);
    EXPECT_FALSE(Logged("Game state: IntroState"));
    EXPECT_TRUE(GateToUtah()->IsOpen());
    EXPECT_EQ(Factory().Map()->GetState(AreaId::Arizona)->CurrentAreaState(), Area::AreaState::Captured);
    EXPECT_LT((SpyAt() - saved).Magnitude(), 0.01f) << "at its saved pose";
}

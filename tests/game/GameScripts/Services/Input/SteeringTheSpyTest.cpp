// The real game with a spy handed over to the player controller: the input chain from the injector to the
// character's movement, driven by the headless walk script.
#include <gtest/gtest.h>

#include "../../Characters/CharacterFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "Infrastructure/IntroPlayed.h"

class SteeringTheSpy : public CharacterTest {
protected:
    // Boots into play, then puts a spy on a ground of its own in "Main" and hands it over.
    void SetUp() override {
        CharacterTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed();
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(60);
        ServicesLocator* locator = ServicesLocator::Instance();
        ASSERT_NE(locator, nullptr);
        ASSERT_NE(dynamic_cast<LevelLoopState*>(locator->GetService<GameStateMachine>()->CurrentState()), nullptr);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
        // Away from the city, whose outer walls meet at the origin.
        auto* ground = engine::GameObject::Create("SpyGround");
        ground->GetTransform().SetPosition(Origin + engine::Vector3{0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({60, 1, 60});
        box->SetNavigation(engine::Collider::NavigationRole::Ground);
        spy = Make<Spy>("Spy", Origin, CharacterId::Spy);
        control = locator->GetService<IPlayerController>();
        control->SetPlayerCharacter(spy);
        ui = locator->GetService<IUIFactory>()->UI();
        ASSERT_NE(ui, nullptr);
        Frames(1);
    }

    // Steps the frames, giving each the script's events before its input sampling.
    void Replay(engine::InputScript& script, int untilFrame) {
        while (static_cast<int>(engine::Time::FrameCount()) < untilFrame) {
            script.Apply(static_cast<int>(engine::Time::FrameCount()) + 1, engine::InputSystem::Get().Injector());
            Frames(1);
        }
    }

    static constexpr engine::Vector3 Origin{-300.0f, 0.0f, -300.0f};
    TemporaryDataDirectory data;
    Spy* spy = nullptr;
    IPlayerController* control = nullptr;
    UI* ui = nullptr;
};

TEST_F(SteeringTheSpy, TheWalkScriptDragsItUpTheScreenAlongZAndLeavesItIdle) {
    std::string error;
    std::optional<engine::InputScript> walk = engine::InputScript::Load(SPYCITY_TEST_DATA_DIR "/input/walk.json", error);
    ASSERT_TRUE(walk) << error;
    // Down at 300, dragged up over 301-303 and held to 419 (119 held frames), lifted at 420.
    Replay(*walk, 600);
    engine::Vector3 at = spy->GetTransform().Position() - Origin;
    EXPECT_NEAR(at.z, 9.9f, 0.1f);
    EXPECT_NEAR(at.x, 0.0f, 1e-3);
    EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Read the spy's own section: others of this test program may report errors of their own.
    nlohmann::json summary = RunSummary::Collect();
    EXPECT_NEAR(summary["spy"]["position"][2].get<float>(), at.z + Origin.z, 1e-4);
    EXPECT_EQ(summary["spy"]["state"], "Idle");
    EXPECT_EQ(summary["spy"]["movementMode"], "CharacterController");
    EXPECT_NEAR(summary["spy"]["yaw"].get<float>(), 0.0f, 1e-3) << "it faced +z, where it went";
}

TEST_F(SteeringTheSpy, APressBegunOnAUIImageNeverMovesIt) {
    auto* object = engine::GameObject::Create("Panel", ui->Content());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({400, 400});
    object->AddComponent<engine::Image>();
    Frames(1);

    engine::InputInjector& inject = engine::InputSystem::Get().Injector();
    inject.BeginTouch(0, {540, 960});
    Frames(1);
    for (int i = 1; i <= 60; ++i) {
        inject.MoveTouch(0, {540, 960.0f + 10.0f * i});
        Frames(1);
    }
    EXPECT_NEAR(spy->GetTransform().Position().z, Origin.z, 1e-3);
    EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
    inject.EndTouch(0);
    Frames(1);

    // The same drag begun off the panel does move it: the press was what kept it still.
    inject.BeginTouch(0, {540, 400});
    Frames(1);
    for (int i = 1; i <= 60; ++i) {
        inject.MoveTouch(0, {540, 400.0f + 10.0f * i});
        Frames(1);
    }
    EXPECT_GT(spy->GetTransform().Position().z, Origin.z + 1.0f);
}

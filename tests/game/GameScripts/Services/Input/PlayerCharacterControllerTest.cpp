/*
 * Steers a spy with injected touches and checks its position and state after a counted number of
 * frames. SetUp builds the input chain, hands the spy to the player controller and enables it, so
 * a test starts with steering on. An injected touch takes effect in the frames stepped after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../Characters/CharacterFixture.h"
#include "InputFixture.h"

using engine::Vector2;
using engine::Vector3;

class PlayerCharacterControllerTest : public CharacterTest, public InputChain {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        BuildChain();
        controller->Initialize();
        spy = Make<Spy>("Spy", {0, 0, 0}, CharacterId::Spy);
        playerController->SetPlayerCharacter(spy);
        playerController->Enable();
        Frames(1);
    }
    // Down at the point, then dragged up by twice the joystick's radius: a full axis along +z.
    void PressAndDragUp(Vector2 at) {
        // The frame between press and move lets the press be handled at its own point, which
        // decides whether the hold may steer. The move stays pending until the caller steps
        // frames.
        Inject().BeginTouch(0, at);
        Frames(1);
        Inject().MoveTouch(0, at + Vector2{0, 2 * 0.6f / UnitsPerPixel()});
    }
    Vector3 Position() const { return spy->GetTransform().Position(); }

    Spy* spy = nullptr;
};

TEST_F(PlayerCharacterControllerTest, AHoldBegunOnTheSceneSteersAlongTheAxisAlsoOverUIAndTheReleaseStops) {
    // Begun just below the button: the drag ends over it, and steering goes on.
    PressAndDragUp({540, 700});
    // Sixty frames make the second, so a frame covers 5 / 60, about 0.083 units, and the tolerance
    // of 0.2 leaves room for two frames.
    Frames(60);
    EXPECT_NEAR(Position().z, 5.0f, 0.2f) << "a second at the module's speed of 5";
    EXPECT_NEAR(Position().x, 0.0f, 1e-3);
    EXPECT_EQ(spy->CurrentState(), Character::State::Run);
    ASSERT_TRUE(controller->GetPointerHeldOnUI());
    Inject().EndTouch(0);
    Frames(1);
    const Vector3 stopped = Position();
    EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
    Frames(10);
    EXPECT_EQ(Position(), stopped);
}

TEST_F(PlayerCharacterControllerTest, AHoldThatCannotSteerNeverMovesTheSpy) {
    struct Case {
        const char* name;
        Vector2 pressAt;
        bool enabledAtPress;
    };
    const Case cases[] = {{"begun on a button, then slid onto the scene", ButtonPoint, true},
                          {"begun while control was off, then control on", ScenePoint, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one spy and one touch id, so a case starts with the spy back at the
        // origin and ends with a lift.
        spy->Teleport({0, 0, 0});
        if (!c.enabledAtPress) playerController->Disable();
        PressAndDragUp(c.pressAt);
        Frames(2);
        // Matters in the second case, where control comes on while the finger is already down; the
        // 300 pixel drag that follows must still not steer.
        playerController->Enable();
        Inject().MoveTouch(0, ScenePoint);
        Frames(1);
        Inject().MoveTouch(0, ScenePoint + Vector2{0, 300});
        Frames(30);
        EXPECT_NEAR(Position().z, 0.0f, 1e-3);
        EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
        Inject().EndTouch(0);
        Frames(2);
    }
}

TEST_F(PlayerCharacterControllerTest, DisableStopsAtOnceAndEnableWaitsForAFreshPressOnTheScene) {
    PressAndDragUp(ScenePoint);
    Frames(10);
    ASSERT_EQ(spy->CurrentState(), Character::State::Run);
    playerController->Disable();
    EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
    EXPECT_FALSE(playerController->IsEnabled());
    const Vector3 stopped = Position();
    playerController->Enable();
    Frames(10);
    EXPECT_EQ(Position(), stopped) << "the hold goes on, but it began before the Disable";
    Inject().EndTouch(0);
    Frames(2);
    PressAndDragUp(ScenePoint);
    Frames(10);
    // Ten frames at 5 units a second come to about 0.83, past the 0.5 asked for.
    EXPECT_GT(Position().z, stopped.z + 0.5f);
}

TEST_F(PlayerCharacterControllerTest, ACancelledTouchStopsTheSpyLikeALift) {
    PressAndDragUp(ScenePoint);
    Frames(10);
    ASSERT_EQ(spy->CurrentState(), Character::State::Run);
    Inject().CancelTouch(0);
    Frames(1);
    EXPECT_EQ(spy->CurrentState(), Character::State::Idle);
}

TEST_F(PlayerCharacterControllerTest, WithoutACharacterSteeringAndDisablingDoNothing) {
    // The spy stays in the scene, so its position can show that the controller no longer moves it.
    playerController->SetPlayerCharacter(nullptr);
    PressAndDragUp(ScenePoint);
    Frames(10);
    Inject().EndTouch(0);
    Frames(1);
    playerController->Disable();
    EXPECT_EQ(Position(), Vector3::Zero);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

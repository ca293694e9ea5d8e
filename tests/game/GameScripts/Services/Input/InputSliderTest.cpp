#include <gtest/gtest.h>

#include "InputFixture.h"
#include "game/GameScripts/Services/InputSlider/InputSlider.h"

using engine::Vector3;

class InputSliderTest : public InputChainTest {};

TEST_F(InputSliderTest, TheAxisMovesAQuarterOfTheWayToTheDragTimesTheSpeedAndTheReleaseZeroesIt) {
    controller->Initialize();
    auto* object = engine::GameObject::Create("Slider");
    object->SetActive(false);
    auto* slider = object->AddComponent<InputSlider>();
    ServicesInjector::Inject(object, InjectionMethod::Object);
    object->SetActive(true);

    Inject().BeginTouch(0, ScenePoint);
    Frames(1);
    // The slider places points at depth 5, half the fixture's depth of 10.
    const Vector3 drag = (Local(ScenePoint + engine::Vector2{0, 40}) - Local(ScenePoint)) * 0.5f;
    Inject().MoveTouch(0, ScenePoint + engine::Vector2{0, 40});
    Frames(1);
    Vector3 first = drag * 3.0f * 0.25f;
    EXPECT_NEAR(slider->Axis().y, first.y, 1e-4);
    Frames(1);  // no movement: the axis moves a quarter of the way back to zero
    EXPECT_NEAR(slider->Axis().y, first.y * 0.75f, 1e-4);
    Inject().EndTouch(0);
    Frames(1);
    EXPECT_EQ(slider->Axis(), Vector3::Zero);
}

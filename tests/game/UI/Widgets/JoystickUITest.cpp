// The joystick's picture in the real game's UI root, driven by fingers through the injector.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Common/JoystickUI.h"
#include "game/GameScripts/UI/UI.h"
#include "Infrastructure/IntroPlayed.h"

using engine::Vector2;
using engine::Vector3;

// Boots the game's own scene and compares the joystick's ring and knob with the finger in world
// space. Touches are given in screen points and mapped onto the canvas plane by OnCanvas. The
// cameras have to stay still during a test, or positions recorded earlier would no longer match.
class JoystickUITest : public EngineTest {
protected:
    // Above the HUD's middle and below the mission bar: the scene, not the UI.
    static constexpr Vector2 ScenePoint{540, 1350};
    // In world units, like the positions it is compared with. The document in the second test sets
    // the same 0.6, so the two have to change together.
    static constexpr float Radius = 0.6f;

    // The manifest and the save record are put in place before Boot starts to load, so the boot
    // finds both. The frames in between are needed because the scene loads asynchronously and the
    // services are fetched from the locator afterwards.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed();
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(60);
        // The picture is compared in world space: the spy stays where it is, so the cameras stay too.
        ServicesLocator::Instance()->GetService<IPlayerController>()->SetPlayerCharacter(nullptr);
        // Gives the boot time to bring up the UI root and the cameras time to come to rest. If the
        // UI or its camera is missing after that, the failed assertion in SetUp keeps the test
        // body from running on a null pointer.
        Frames(240);
        ui = ServicesLocator::Instance()->GetService<IUIFactory>()->UI();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->UICamera(), nullptr);
    }

    engine::RectTransform& Part(engine::GameObject& joystick, const char* name) {
        return *engine::RectTransform::Of(joystick.GetTransform().Find(name));
    }
    // Where a screen point lies on the canvas, in world space.
    Vector3 OnCanvas(Vector2 screen) const {
        // The third value is the distance from the camera. Using the canvas's plane distance puts
        // the point in the plane of the ring and knob, so distances between them are meaningful.
        return ui->UICamera()->ScreenToWorldPoint({screen.x, screen.y, ui->Canvas()->PlaneDistance()});
    }
    engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }

    // As a member it exists before SetUp runs, and therefore before the save record is written.
    TemporaryDataDirectory data;
    UI* ui = nullptr;
};

TEST_F(JoystickUITest, ASceneTouchShowsThePictureAndTheKnobFollowsTheFingerWithinTheRadius) {
    engine::GameObject& joystick = ui->GetTransform().Find("Joystick")->GetGameObject();
    engine::RectTransform& ring = Part(joystick, "Ring");
    engine::RectTransform& knob = Part(joystick, "Knob");
    EXPECT_FALSE(ring.GetGameObject().ActiveSelf());
    EXPECT_FALSE(knob.GetGameObject().ActiveSelf());
    // Under the windows, and never in the way of a touch on the scene.
    EXPECT_LT(joystick.GetTransform().GetSiblingIndex(), ui->Content()->GetSiblingIndex());
    for (engine::RectTransform* part : {&ring, &knob})
        EXPECT_FALSE(part->GetGameObject().GetComponent<engine::Image>()->RaycastTarget()) << part->Name();
    EXPECT_EQ(ring.SizeDelta(), Vector2(320, 320));
    EXPECT_EQ(knob.SizeDelta(), Vector2(120, 120));
    // Both are taken while the picture is still hidden and serve as the rest positions for the
    // checks below.
    const Vector3 ringAt = ring.Position();
    const Vector3 knobAt = knob.Position();

    // A touch begun on the UI leaves the picture alone, all the way to its release.
    auto* panel = engine::GameObject::Create("Panel", ui->Content());
    // The panel is centred in the content and takes raycasts through its Image, so a touch at the
    // screen centre (540, 960) begins on the UI. The frame that follows lets it take its place
    // before the touch.
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    panel->AddComponent<engine::Image>();
    Frames(1);
    Inject().BeginTouch(0, {540, 960});
    Frames(2);
    // Moves the finger to the point where a new touch does show the picture further down. Where
    // the touch began must decide, not where it is now.
    Inject().MoveTouch(0, ScenePoint);
    Frames(5);
    EXPECT_FALSE(ring.GetGameObject().ActiveSelf());
    EXPECT_EQ(knob.Position(), knobAt);
    Inject().EndTouch(0);
    Frames(2);
    EXPECT_FALSE(ring.GetGameObject().ActiveSelf());

    Inject().BeginTouch(0, ScenePoint);
    Frames(2);
    ASSERT_TRUE(ring.GetGameObject().ActiveSelf());
    EXPECT_TRUE(knob.GetGameObject().ActiveSelf());
    EXPECT_EQ(ring.Position(), ringAt) << "where the template put it";
    // Nine frames into the touch the ring is still larger than its normal size, and twelve frames
    // later it has to be back at exactly 1, not merely close to it.
    Frames(7);
    EXPECT_GT(ring.LocalScale().x, 1.01f) << "the pop";
    Frames(12);
    EXPECT_EQ(ring.LocalScale().x, 1.0f);

    // The finger is further from the ring than the radius, so the knob stops at 0.6. Length and
    // direction are checked separately: a dot product of 1 between the two unit vectors means that
    // they point the same way.
    const Vector3 far = OnCanvas(ScenePoint);
    const Vector3 towards = (far - ringAt).Normalized();
    EXPECT_NEAR((knob.Position() - ringAt).Magnitude(), Radius, 1e-3f) << "held within the radius";
    EXPECT_NEAR(Vector3::Dot((knob.Position() - ringAt).Normalized(), towards), 1.0f, 1e-4f)
        << "on the way to the finger";

    const Vector3 ringScreen = ui->UICamera()->WorldToScreenPoint(ringAt);
    // An offset of (20, 10) pixels from the ring's centre is well within the radius, so the knob
    // should lie right under the finger with no limit applied.
    const Vector2 near{ringScreen.x + 20, ringScreen.y + 10};
    Inject().MoveTouch(0, near);
    Frames(3);
    EXPECT_NEAR((knob.Position() - OnCanvas(near)).Magnitude(), 0.0f, 1e-3f) << "inside the radius: the finger";

    Inject().EndTouch(0);
    Frames(2);
    EXPECT_FALSE(ring.GetGameObject().ActiveSelf());
    EXPECT_FALSE(knob.GetGameObject().ActiveSelf());
}

TEST_F(JoystickUITest, AnAlwaysVisiblePictureJumpsToTheTouchAndGoesBackOnRelease) {
    // Ring and Knob start inactive in the document, so it is the component that has to show them.
    // The root's anchors stretch it over its whole parent.
    nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Stick",
        "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "JoystickUI", "outline": 2, "point": 3, "radius": 0.6, "alwaysVisible": true}],
        "children": [
          {"name": "Ring", "active": false, "transform": {"type": "RectTransform", "id": 2, "sizeDelta": [320, 320]}},
          {"name": "Knob", "active": false, "transform": {"type": "RectTransform", "id": 3, "sizeDelta": [120, 120]}}]}]})");
    auto roots = engine::DocumentLoader::LoadObjects(document, "stick.json", &engine::World::Get().ActiveScene());
    engine::GameObject& stick = *roots.front();
    stick.GetTransform().SetParent(&ui->GetTransform(), false);
    // The services are injected after parenting and before activation, so that the component
    // already has them when it first runs. Activating first would start it without them.
    ServicesInjector::Inject(&stick, InjectionMethod::ObjectHierarchy);
    engine::World::Get().ActivateNew(stick);
    engine::RectTransform& ring = Part(stick, "Ring");
    engine::RectTransform& knob = Part(stick, "Knob");
    Frames(1);
    EXPECT_TRUE(ring.GetGameObject().ActiveSelf()) << "shown from its first frame";
    EXPECT_TRUE(knob.GetGameObject().ActiveSelf());

    Inject().BeginTouch(0, ScenePoint);
    Frames(2);
    // Here the ring itself moves to the touch, whereas the game's own joystick keeps its ring in
    // place. With both parts at the touch point the knob starts with no deflection.
    EXPECT_NEAR((ring.Position() - OnCanvas(ScenePoint)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((knob.Position() - OnCanvas(ScenePoint)).Magnitude(), 0.0f, 1e-3f);
    const Vector3 ringAt = ring.Position();
    // Moves 400 pixels to the right, which stays on the 1080 wide screen but goes beyond the
    // radius. The ring must not be dragged along, and the knob stops 0.6 from it.
    const Vector2 dragged{ScenePoint.x + 400, ScenePoint.y};
    Inject().MoveTouch(0, dragged);
    Frames(3);
    EXPECT_EQ(ring.Position(), ringAt) << "the ring stays where the touch began";
    EXPECT_NEAR((knob.Position() - ringAt).Magnitude(), Radius, 1e-3f);

    Inject().EndTouch(0);
    Frames(2);
    // The document gives neither part an anchored position, so (0, 0) is where they started. The
    // release moves them back there but leaves them visible.
    EXPECT_EQ(ring.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(ring.GetGameObject().ActiveSelf());
}

#pragma once
// The input chain as the boot scene holds it: an event system, the input controller and the joystick under the
// services locator, a camera service with a main camera at the origin looking along +z (field of view 40, the
// default 1080 x 1920 screen), and a screen-space canvas whose reference resolution is the screen, with:
//   "Button"  a 200 x 200 image at the screen's centre (540, 960),
//   "Blocker" a 200 x 200 image at (540, 360).
// ScenePoint is on no UI. The player controller beneath the locator is given no character. Fingers and the mouse are driven through the engine's injector.
#include <string>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/data/DocumentLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/InputController/InputController.h"
#include "game/GameScripts/Services/InputJoystick/InputJoyStick.h"
#include "game/GameScripts/Services/PlayerController/PlayerCharacterController.h"

// Built into the current world, beside whatever else a fixture puts there.
struct InputChain {
    static constexpr engine::Vector2 ScenePoint{540, 1500};
    static constexpr engine::Vector2 ButtonPoint{540, 960};
    static constexpr engine::Vector2 BlockerPoint{540, 360};
    static constexpr const char* DefaultJoyStick = R"({"radius": 0.6, "camZ": 10, "smoothness": -1})";

    // joyStickFields: the joystick's fields as a document gives them.
    void BuildChain(const std::string& joyStickFields = DefaultJoyStick) {
        nlohmann::json joyStick = nlohmann::json::parse(joyStickFields);
        joyStick["type"] = "InputJoyStick";
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [
          {"name": "Services", "components": [{"type": "ServicesLocator"}], "children": [
            {"name": "InputController", "components": [{"type": "InputController", "eventSystem": 1}]},
            {"name": "InputJoyStick", "components": []},
            {"name": "PlayerCharacterController", "components": [{"type": "PlayerCharacterController"}]}]},
          {"name": "EventSystem", "components": [{"type": "EventSystem", "id": 1}]},
          {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.3, "farClipPlane": 500}, {"type": "CameraAgent"}]},
          {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [
            {"type": "Canvas", "renderMode": 0},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
            {"type": "GraphicRaycaster"}], "children": [
            {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [200, 200]}, "components": [{"type": "Image"}]},
            {"name": "Blocker", "transform": {"type": "RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [0, -600]},
             "components": [{"type": "Image"}]}]}]})");
        document["objects"][0]["children"][1]["components"].push_back(joyStick);
        auto roots = engine::DocumentLoader::LoadObjects(document, "input-test.json", &engine::World::Get().ActiveScene());
        for (engine::GameObject* root : roots) engine::World::Get().ActivateNew(*root);

        locator = roots[0]->GetComponent<ServicesLocator>();
        locator->BecomeInstance();
        controller = roots[0]->GetComponentInChildren<InputController>();
        joyStick_ = roots[0]->GetComponentInChildren<InputJoyStick>();
        locator->RegisterService<IInputController>(static_cast<IInputController*>(controller));
        cameras = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        locator->RegisterService<IInputJoyStick>(static_cast<IInputJoyStick*>(joyStick_));
        playerController = roots[0]->GetComponentInChildren<PlayerCharacterController>();
        locator->RegisterService<IPlayerController>(static_cast<IPlayerController*>(playerController));
        ServicesInjector::Inject(static_cast<IInjectable*>(joyStick_), InjectionMethod::Class);
        ServicesInjector::Inject(static_cast<IInjectable*>(playerController), InjectionMethod::Class);
        camera = roots[2]->GetComponent<engine::Camera>();
        cameras->Initialize(roots[2]->GetComponent<CameraAgent>());
        eventSystem = roots[1]->GetComponent<engine::EventSystem>();
        blocker = roots[3]->GetTransform().Find("Blocker")->GetGameObject().GetComponent<engine::RectTransform>();
    }

    engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }

    // The pointer's point in the main camera's space at depth 10.
    engine::Vector3 Local(engine::Vector2 screen) const {
        return controller->ScreenToLocalCameraPosition({screen.x, screen.y, 0}, 10, camera);
    }
    // Camera units at depth 10 per screen pixel.
    float UnitsPerPixel() const { return (Local({540, 1060}).y - Local({540, 960}).y) / 100.0f; }

    ServicesLocator* locator = nullptr;
    InputController* controller = nullptr;
    InputJoyStick* joyStick_ = nullptr;
    PlayerCharacterController* playerController = nullptr;
    CameraManager* cameras = nullptr;
    engine::Camera* camera = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::RectTransform* blocker = nullptr;
};

class InputChainTest : public EngineTest, public InputChain {
protected:
    void SetUp() override { Build(DefaultJoyStick); }
    // A fresh world with a fresh chain.
    void Build(const std::string& joyStickFields) {
        EngineTest::SetUp();
        BuildChain(joyStickFields);
    }
};

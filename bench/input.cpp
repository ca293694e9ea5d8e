// One frame of the input chain (the controller's sampling, the joystick, the player controller's steering) with a
// finger held on the scene over a canvas of 500 images, with no blocker (as the game) and with one.
// Target: at most 20 us per frame of the chain.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/InputController/InputController.h"
#include "game/GameScripts/Services/InputJoystick/InputJoyStick.h"
#include "game/GameScripts/Services/PlayerController/PlayerCharacterController.h"

namespace {

// The grid's 20 columns and the blocker's name "Image499" both depend on this number; change them
// together.
constexpr int Elements = 500;

// A small scene with the input services wired by hand in place of a booted game. The pointers
// refer to components that belong to the global world, so they hold until its reset, and only one
// Chain can exist at a time.
struct Chain {
    InputController* controller = nullptr;
    InputJoyStick* joyStick = nullptr;
    PlayerCharacterController* player = nullptr;
    engine::RectTransform* blocker = nullptr;

    Chain() {
        engine::World::Reset();
        nlohmann::json images = nlohmann::json::array();
        // A grid of 20 x 25 images of 50 x 70 over the reference screen, the last one the blocker.
        for (int i = 0; i < Elements; ++i) {
            // Steps of 54 and 76 around images of 50 x 70 leave gaps of 4 across and 6 up. Centres
            // run from (-515, -920) to (511, 904), which is Image499 in column 19, row 24.
            images.push_back({{"name", "Image" + std::to_string(i)},
                              {"transform", {{"type", "RectTransform"}, {"sizeDelta", {50, 70}},
                                             {"anchoredPosition", {-515 + 54 * (i % 20), -920 + 76 * (i / 20)}}}},
                              {"components", {{{"type", "Image"}}}}});
        }
        // The order of the roots matters, since the code below picks them by index: 0 the
        // services, 1 the event system, 2 the camera, 3 the canvas.
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [
          {"name": "Services", "components": [{"type": "ServicesLocator"}], "children": [
            {"name": "InputController", "components": [{"type": "InputController", "eventSystem": 1}]},
            {"name": "InputJoyStick", "components": [{"type": "InputJoyStick", "radius": 0.6, "camZ": 10}]},
            {"name": "PlayerCharacterController", "components": [{"type": "PlayerCharacterController"}]}]},
          {"name": "EventSystem", "components": [{"type": "EventSystem", "id": 1}]},
          {"name": "Main Camera", "components": [{"type": "Camera", "fieldOfView": 40}, {"type": "CameraAgent"}]},
          {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [
            {"type": "Canvas", "renderMode": 0},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
            {"type": "GraphicRaycaster"}]}]})");
        // Index 3 is the canvas; the images have to go in before the document is loaded.
        document["objects"][3]["children"] = images;
        auto roots = engine::DocumentLoader::LoadObjects(document, "bench-input.json", &engine::World::Get().ActiveScene());
        for (engine::GameObject* root : roots) engine::World::Get().ActivateNew(*root);
        auto* locator = roots[0]->GetComponent<ServicesLocator>();
        locator->BecomeInstance();
        controller = roots[0]->GetComponentInChildren<InputController>();
        joyStick = roots[0]->GetComponentInChildren<InputJoyStick>();
        player = roots[0]->GetComponentInChildren<PlayerCharacterController>();
        // The controller and joystick are registered as pointers to components that stay in the
        // scene, while the camera manager is handed over with its ownership. The casts choose the
        // interface under which each is found.
        locator->RegisterService<IInputController>(static_cast<IInputController*>(controller));
        auto* cameras = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        locator->RegisterService<IInputJoyStick>(static_cast<IInputJoyStick*>(joyStick));
        // Injection looks services up in the locator, so it follows the three registrations above.
        ServicesInjector::Inject(static_cast<IInjectable*>(joyStick), InjectionMethod::Class);
        ServicesInjector::Inject(static_cast<IInjectable*>(player), InjectionMethod::Class);
        cameras->Initialize(roots[2]->GetComponent<CameraAgent>());
        blocker = roots[3]->GetTransform().Find("Image499")->GetGameObject().GetComponent<engine::RectTransform>();
        controller->Initialize();
        player->Enable();
        // A finger down on the scene in a gap between the images, then held in the next gap up: every pass
        // ray-casts all of them and steers.
        auto& inject = engine::InputSystem::Get().Injector();
        // On a 1080 x 1920 screen this is (-488, 30) from the centre. Columns 0 and 1 leave -490
        // to -486 free, rows 12 and 13 leave 27 to 33, so the point touches no image. The move
        // adds one row step of 76 and lands in the next gap.
        inject.BeginTouch(0, {52, 990});
        // A frame between press and move lets the chain see a touch that began on the scene before
        // it is dragged. The touch is never ended, so it stays held for the measured passes.
        engine::World::Get().Frame(1.0f / 60);
        inject.MoveTouch(0, {52, 1066});
        engine::World::Get().Frame(1.0f / 60);
    }
    ~Chain() { engine::World::Reset(); }

    // Calls the three updates directly, in the order in which input flows: sampling, joystick,
    // steering. No world frame runs, so the rest of the scene is left out of the time.
    void Pass() {
        controller->Update();
        joyStick->Update();
        player->Update();
    }
};

}  // namespace

static void InputChainFrameOverFiveHundredElements(benchmark::State& state) {
    Chain chain;
    // The blocker is the top right image, far from the finger at the left, so the touch remains on
    // the scene and only the extra test is added.
    if (state.range(0) == 1) chain.controller->SetBlocker(chain.blocker);
    // A finger that is not held would leave the chain little to do and give a flattering time. No
    // return is needed, as the loop does not run once the error is set.
    if (!chain.controller->GetPointerHeldOnScene()) state.SkipWithError("the finger is not held on the scene");
    for (auto _ : state) chain.Pass();
    benchmark::DoNotOptimize(chain.controller->GetPointerHeld());
}
BENCHMARK(InputChainFrameOverFiveHundredElements)->ArgName("blockers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

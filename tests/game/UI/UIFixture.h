#pragma once
// A world with the services locator, the time controller and a canvas, and objects built from documents the
// way the catalogue's clones are: built inactive, given their services, then activated.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/data/DocumentLoader.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/InputController/InputController.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"
#include "GameScripts/Services/ProgressInMemory.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/SoundManager/ISoundManager.h"

class UIFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::SetTimeScale(1);
        locator = engine::GameObject::Create("Services")->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        timeController = locator->RegisterService<ITimeController>(std::make_unique<TimeController>());
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // The first root of the document; asset references go to the resolver.
    engine::GameObject& Load(const std::string& document, const engine::DocumentLoader::AssetResolver& assets = {}) {
        auto roots = engine::DocumentLoader::LoadObjects(nlohmann::json::parse(document), "test.json",
                                                         &engine::World::Get().ActiveScene(), assets);
        for (engine::GameObject* root : roots) {
            ServicesInjector::Inject(root, InjectionMethod::ObjectHierarchy);
            engine::World::Get().ActivateNew(*root);
        }
        return *roots.front();
    }
    template <class T>
    T& LoadComponent(const std::string& document) {
        T* found = Load(document).GetComponentInChildren<T>(true);
        if (!found) throw std::runtime_error("the document has no such component");
        return *found;
    }

    // A main camera for the camera service, with the UI camera on its first child; returns the UI camera.
    static engine::Camera* AddMainCamera(CameraManager& cameras) {
        auto* mainCamera = engine::GameObject::Create("Main Camera");
        mainCamera->AddComponent<engine::Camera>();
        auto* uiCamera = engine::GameObject::Create("UI Camera", &mainCamera->GetTransform())->AddComponent<engine::Camera>();
        cameras.Initialize(mainCamera->AddComponent<CameraAgent>());
        return uiCamera;
    }

    // The game's input controller, sampling from the next frame on: what the UI root's joystick picture and the
    // widgets that close on a tap listen to.
    InputController* AddInputController() {
        auto* controller = engine::GameObject::Create("InputController")->AddComponent<InputController>();
        locator->RegisterService<IInputController>(static_cast<IInputController*>(controller));
        controller->Initialize();
        return controller;
    }

    // What the UI root's windows and HUD take beyond the configs and the UI service (registered first): the
    // record in memory and the currencies built from it; the services the windows only keep are left empty.
    void AddUIRootServices() {
        auto* record = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        (void)record;
        auto* currencies = engine::GameObject::Create("Currencies", &locator->GetTransform())->AddComponent<CurrencyManager>();
        ServicesInjector::Inject(static_cast<engine::Component*>(currencies), InjectionMethod::ClassHierarchy);
        locator->RegisterServiceBehaviour<ICurrencyManager>();
        currencies->Initialize();
        locator->RegisterService<PlayerUpgradesHelper>(static_cast<PlayerUpgradesHelper*>(nullptr));
        locator->RegisterService<ISoundManager>(static_cast<ISoundManager*>(nullptr));
        locator->RegisterService<IGameFactory>(static_cast<IGameFactory*>(nullptr));
        locator->RegisterService<IPlayerController>(static_cast<IPlayerController*>(nullptr));
        locator->RegisterService<ILevelsGenerator>(static_cast<ILevelsGenerator*>(nullptr));
        locator->RegisterService<IQuestsManager>(static_cast<IQuestsManager*>(nullptr));
    }

    // Frames of 1/60 s of real time for the given seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ServicesLocator* locator = nullptr;
    TimeController* timeController = nullptr;
};

/*
 * Builds a small UI stage for widget tests. SetUp loads a test manifest, registers the services
 * one after another and then has the UIFactory clone the root. Tests reach the result through the
 * helper methods or the three pointers that SetUp fills, so a derived fixture must run this SetUp
 * before it uses any of them.
 */
#pragma once
// The services the template widgets stand on, with a UI root cloned from tests/data/flying-content: a canvas
// seen through a UI camera at the origin that looks along z, so the world point (0, 0, 10) is the canvas's
// centre.
#include <memory>
#include <vector>

#include "GameScripts/Services/ProgressInMemory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/services/Haptics.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/ConfigsProvider.h"
#include "game/GameScripts/Services/UIFactory/UIFactory.h"
#include "game/GameScripts/Services/VibrationController/VibrationController.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

class HyperCasualFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/flying-content"));
        locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        auto* cameras = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        auto* configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsProvider>());
        // Injection stands between registering the assets provider and loading the configs, so the
        // services registered above can be handed over before LoadConfigsNow runs.
        ServicesInjector::Inject(static_cast<IInjectable*>(configs), InjectionMethod::ClassHierarchy);
        configs->LoadConfigsNow();
        vibration = &LoadComponent<VibrationController>(
            R"({"objects": [{"name": "VibrationController", "components": [{"type": "VibrationController"}]}]})");
        locator->RegisterService<IVibrationController>(vibration);

        uiCamera = AddMainCamera(*cameras);

        factory = &LoadComponent<UIFactory>(
            R"({"objects": [{"name": "UIFactory", "components": [{"type": "UIFactory", "uiTemplate": "ui-root"}]}]})");
        locator->RegisterService<IUIFactory>(factory);
        factory->Initialize(nullptr);
        Frames(3);
        // Thrown, not asserted: a fatal assertion would only leave this function, and a derived
        // SetUp would carry on into Root, which dereferences the missing UI.
        if (!factory->UI()) throw std::runtime_error("the UI root was not cloned");
    }

    UI& Root() const { return *factory->UI(); }
    engine::Vector2 CanvasPoint(const engine::Vector3& world) const {
        return UIExtensions::WorldToCanvasPosition(*Root().CanvasRectTransform(), *uiCamera, world);
    }
    std::size_t HapticsPlayed() const { return engine::Haptics::Get().Played().size(); }

    // Plain pointers, null until SetUp has run. Root and CanvasPoint dereference factory and
    // uiCamera without a check.
    VibrationController* vibration = nullptr;
    UIFactory* factory = nullptr;
    engine::Camera* uiCamera = nullptr;
};

/*
 * Builds the setting the camera tests share. SetUp puts a camera manager into a fresh locator, and
 * it has to run before any virtual camera is added, because those are injected with its services.
 * Both Add methods assemble their object while it is inactive and activate it last, so the
 * components wake with their settings in place. The brain pointer is filled by AddMainCamera and
 * is null until then.
 */
#pragma once
// A registry holding the camera service, virtual cameras injected as a scene's would be, and a main camera
// with its brain and agent.
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/PositionComposer.h"
#include "engine/rig/RigCamera.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        locator = engine::GameObject::Create("Services")->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        // The unique pointer hands the manager over to the locator; the fixture keeps a plain
        // pointer to it and must not delete it.
        manager = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
    }

    // Built inactive, injected, then activated, so that it registers at its first frame like a scene's camera.
    VirtualCamera* AddVirtualCamera(const std::string& name, VirtualCameraId id, bool autoRegister = true) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* rig = object->AddComponent<engine::RigCamera>();
        object->AddComponent<engine::PositionComposer>();
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetId(id);
        camera->SetAutoRegister(autoRegister);
        camera->SetCameraRig(rig);
        ServicesInjector::Inject(object, InjectionMethod::Object);
        object->SetActive(true);
        return camera;
    }

    CameraAgent* AddMainCamera(engine::Camera::DepthTextureMode depth = engine::Camera::DepthTextureMode::None) {
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetActive(false);
        object->SetTag("MainCamera");
        object->AddComponent<engine::Camera>();
        // Each call replaces this pointer, so it refers to the brain of the main camera added
        // last.
        brain = object->AddComponent<engine::CameraBrain>();
        // Two seconds is about 120 frames, long enough for a test to catch a blend under way.
        brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::EaseInOut, 2.0f});
        auto* agent = object->AddComponent<CameraAgent>();
        agent->SetCameraBrain(brain);
        agent->SetDepthTextureMode(depth);
        object->SetActive(true);
        return agent;
    }

    // Read from the rig camera, since that is where the priority set on a virtual camera has to
    // arrive.
    static int PriorityOf(const VirtualCamera* camera) { return camera->CameraRig()->Priority(); }
    float DistanceOf(const VirtualCamera* camera) const { return camera->CameraRig()->Composer()->CameraDistance(); }

    ServicesLocator* locator = nullptr;
    CameraManager* manager = nullptr;
    engine::CameraBrain* brain = nullptr;
};

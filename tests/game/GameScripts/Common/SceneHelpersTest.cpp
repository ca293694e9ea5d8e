#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Common/DeactivateOnAwake.h"
#include "game/GameScripts/Common/DeactivateOnStart.h"
#include "game/GameScripts/Common/DebugTimeStopper.h"
#include "game/GameScripts/Common/DestroyOnLoad.h"
#include "game/GameScripts/Common/DontDestroyOnLoad.h"
#include "game/GameScripts/Common/LookAsCamera.h"
#include "game/GameScripts/Common/LookAtCamera.h"
#include "game/GameScripts/Common/LookAwayFromCamera.h"
#include "game/GameScripts/Common/OffsetAnimator.h"
#include "game/GameScripts/Common/Rotator.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/CameraManager.h"

using engine::GameObject;
using engine::Vector3;

class SceneHelpers : public EngineTest {};

TEST_F(SceneHelpers, DeactivateDestroyAndSurvive) {
    auto* awake = GameObject::Create("awake");
    awake->AddComponent<DeactivateOnAwake>();
    EXPECT_FALSE(awake->ActiveSelf()) << "at creation";

    auto* late = GameObject::Create("late");
    late->AddComponent<DeactivateOnStart>();
    auto* early = GameObject::Create("early");
    early->AddComponent<DeactivateOnStart>()->SetSkipOneFrame(false);
    Frames(1);
    EXPECT_FALSE(early->ActiveSelf()) << "in its first frame";
    EXPECT_TRUE(late->ActiveSelf()) << "for one more frame";
    Frames(1);
    EXPECT_FALSE(late->ActiveSelf());

    auto* placeholder = GameObject::Create("placeholder");
    placeholder->AddComponent<DestroyOnLoad>();
    engine::Ref<GameObject> watched(placeholder);
    Frames(1);
    EXPECT_FALSE(watched);

    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<DontDestroyOnLoad>();
    EXPECT_EQ(keeper->GetScene(), &engine::SceneManager::SurvivorsScene());
}

TEST_F(SceneHelpers, RotatorAndOffsetFollowTheScaledClock) {
    auto* spinner = GameObject::Create("spinner");
    spinner->GetTransform().SetLocalEulerAngles({0, 30, 0});
    auto* rotator = spinner->AddComponent<Rotator>();
    rotator->SetAxis({0, 1, 0});
    rotator->SetSpeed(10);
    auto* sign = GameObject::Create("sign");
    auto* renderer = sign->AddComponent<engine::Renderer>();
    engine::Material material;
    renderer->SetSharedMaterial(&material);
    sign->SetActive(false);
    sign->AddComponent<OffsetAnimator>()->SetSpeed({0.1f, 0});
    sign->SetActive(true);

    Frames(100, 0.05f);  // 5 s
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().y, 80, 1e-2f);
    Frames(100, 0.05f);  // 10 s
    engine::Vector2 offset = renderer->SharedMaterial()->GetTextureOffset(engine::Material::MainTexture);
    EXPECT_NEAR(offset.x, 1, 1e-4f);
    EXPECT_EQ(offset.y, 0);
    EXPECT_EQ(material.GetTextureOffset(engine::Material::MainTexture), engine::Vector2::Zero)
        << "the renderer's own copy scrolls";

    engine::Time::SetTimeScale(0);
    float before = spinner->GetTransform().LocalEulerAngles().y;
    Frames(10);
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalEulerAngles().y, before) << "stands still while time stops";
}

TEST_F(SceneHelpers, DebugTimeStopperTogglesWithT) {
    GameObject::Create("debug")->AddComponent<DebugTimeStopper>();
    engine::Time::SetTimeScale(0.5f);
    auto& inject = engine::InputSystem::Get().Injector();
    const float expected[] = {1, 0, 1};
    for (float scale : expected) {
        inject.PressKey(engine::KeyCode::T);
        Frames(1);
        inject.ReleaseKey(engine::KeyCode::T);
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), scale);
    }
}

TEST_F(SceneHelpers, BillboardsFaceTheMainCameraOrWait) {
    auto* billboards = GameObject::Create("billboards");
    billboards->GetTransform().SetPosition({0, 0, 10});
    billboards->GetTransform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    auto* as = GameObject::Create("as", &billboards->GetTransform());
    as->AddComponent<LookAsCamera>();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "camera service")) << "the missing service is named";
    EXPECT_NEAR(as->GetTransform().EulerAngles().y, 45, 1e-3f) << "frames without a camera are skipped";

    auto* locator = GameObject::Create("locator")->AddComponent<ServicesLocator>();
    locator->BecomeInstance();
    auto* manager = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
    auto* cameraObject = GameObject::Create("main camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* agent = cameraObject->AddComponent<CameraAgent>();
    cameraObject->GetTransform().SetPosition({0, 10, 0});
    cameraObject->GetTransform().SetRotation(engine::Quaternion::Euler(30, 0, 0));
    manager->Initialize(agent);

    auto* asCamera = GameObject::Create("as camera")->AddComponent<LookAsCamera>();
    auto* atCamera = GameObject::Create("at camera")->AddComponent<LookAtCamera>();
    auto* away = GameObject::Create("away")->AddComponent<LookAwayFromCamera>();
    for (auto* b : {static_cast<engine::Behaviour*>(atCamera), static_cast<engine::Behaviour*>(away)}) {
        b->GetTransform().SetPosition({0, 0, 10});
    }
    Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(asCamera->GetTransform().Rotation(), engine::Quaternion::Euler(30, 0, 0)), 0,
                1e-2f);
    Vector3 toCamera = (Vector3{0, 10, 0} - Vector3{0, 0, 10}).Normalized();
    EXPECT_NEAR(Vector3::Distance(atCamera->GetTransform().Forward(), toCamera), 0, 1e-4f);
    // From the camera down to the object: a pitch of 45 degrees, no yaw.
    EXPECT_NEAR(away->GetTransform().EulerAngles().x, 45, 1e-2f);
    EXPECT_NEAR(away->GetTransform().EulerAngles().y, 0, 1e-2f);
}

/*
 * Drives small scene components through simulated frames and checks their effect on active state,
 * rotation, texture offset, time scale and root motion. A test builds its objects, adds the
 * component, advances with Frames and then reads the transform, the clock or the log. The
 * billboard tests also need a camera service, which MainCamera sets up as locator, manager, camera
 * and agent in that order. A registered service stays for the rest of the test, so checks of the
 * state without one have to come first.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Common/AnimatorRootMotionExtractor.h"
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

class SceneHelpers : public EngineTest {
protected:
    // A camera service whose main camera stands at the pose given.
    GameObject* MainCamera(Vector3 position, engine::Quaternion rotation) {
        // RegisterService takes the manager over through the unique_ptr and hands back a plain
        // pointer, which is needed here just to pass on the agent.
        auto* locator = GameObject::Create("locator")->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        auto* manager = locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        auto* cameraObject = GameObject::Create("main camera");
        cameraObject->AddComponent<engine::Camera>();
        auto* agent = cameraObject->AddComponent<CameraAgent>();
        cameraObject->GetTransform().SetPosition(position);
        cameraObject->GetTransform().SetRotation(rotation);
        // Until Initialize receives an agent the service exists without a main camera.
        // BillboardsSkipFramesWithoutAMainCamera relies on that state by leaving this call out.
        manager->Initialize(agent);
        return cameraObject;
    }
};

TEST_F(SceneHelpers, DeactivateDestroyAndSurvive) {
    auto* awake = GameObject::Create("awake");
    awake->AddComponent<DeactivateOnAwake>();
    // No frame has run yet, so the deactivation must already happen while the component is being
    // added.
    EXPECT_FALSE(awake->ActiveSelf()) << "at creation";

    auto* late = GameObject::Create("late");
    // This one keeps the default of skipping a frame, while the other turns it off. Both exist
    // before the same first frame, so the setting alone explains why one goes inactive a frame
    // later.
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
    // The object is destroyed during the next frame, so a plain pointer would dangle. The Ref can
    // still be tested afterwards and then reads as empty.
    engine::Ref<GameObject> watched(placeholder);
    Frames(1);
    EXPECT_FALSE(watched);

    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<DontDestroyOnLoad>();
    EXPECT_EQ(keeper->GetScene(), &engine::SceneManager::SurvivorsScene());
}

TEST_F(SceneHelpers, RotatorAndOffsetFollowTheScaledClock) {
    auto* spinner = GameObject::Create("spinner");
    // Starting at 30 rather than 0 shows that the rotator adds to the angle it finds.
    spinner->GetTransform().SetLocalEulerAngles({0, 30, 0});
    auto* rotator = spinner->AddComponent<Rotator>();
    rotator->SetAxis({0, 1, 0});
    rotator->SetSpeed(10);
    auto* sign = GameObject::Create("sign");
    auto* renderer = sign->AddComponent<engine::Renderer>();
    engine::Material material;
    renderer->SetSharedMaterial(&material);
    // The sign is inactive while the component is added and given its speed, so whatever the
    // component does on activation already finds the final speed.
    sign->SetActive(false);
    sign->AddComponent<OffsetAnimator>()->SetSpeed({0.1f, 0});
    sign->SetActive(true);

    // 5 s at 10 degrees per second add 50 to the initial 30, which gives 80.
    Frames(100, 0.05f);  // 5 s
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().y, 80, 1e-2f);
    Frames(100, 0.05f);  // 10 s
    // The clock now stands at 10 s, and 0.1 per second gives an offset of 1, which is not wrapped
    // back to 0. The offset is read through the renderer because its material is by now no longer
    // the one assigned above.
    engine::Vector2 offset = renderer->SharedMaterial()->GetTextureOffset(engine::Material::MainTexture);
    EXPECT_NEAR(offset.x, 1, 1e-4f);
    EXPECT_EQ(offset.y, 0);
    EXPECT_EQ(material.GetTextureOffset(engine::Material::MainTexture), engine::Vector2::Zero)
        << "the renderer's own copy scrolls";

    engine::Time::SetTimeScale(0);
    // Read after the clock is stopped and before the next frames, so the comparison covers stopped
    // frames alone.
    float before = spinner->GetTransform().LocalEulerAngles().y;
    Frames(10);
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalEulerAngles().y, before) << "stands still while time stops";
}

TEST_F(SceneHelpers, DebugTimeStopperTogglesWithT) {
    GameObject::Create("debug")->AddComponent<DebugTimeStopper>();
    // Half speed is neither of the two toggled values. The first press therefore shows that a
    // scale other than 1 goes to 1, and the next two presses go to 0 and back to 1.
    engine::Time::SetTimeScale(0.5f);
    auto& inject = engine::InputSystem::Get().Injector();
    const float expected[] = {1, 0, 1};
    for (float scale : expected) {
        // A frame with the key down and a frame with it up make each pass a new press. Reading the
        // scale after the release also shows that letting go does not toggle again.
        inject.PressKey(engine::KeyCode::T);
        Frames(1);
        inject.ReleaseKey(engine::KeyCode::T);
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), scale);
    }
}

TEST_F(SceneHelpers, RootMotionIsOfferedAsADeltaWhileTheObjectStaysInPlace) {
    auto* rig = GameObject::Create("rig");
    rig->GetTransform().SetPosition({5, 0, 0});
    auto* model = GameObject::Create("model", &rig->GetTransform());
    // The offset from the rig is there to be removed: once the extractor has run, the local
    // position must be zero and the world position that of the rig, {5, 0, 0}.
    model->GetTransform().SetLocalPosition({1, 2, 3});
    model->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::AnimatorStateMachine machine;
    engine::AnimatorStateMachine::State walk;
    walk.name = "walk";
    walk.loop = true;
    walk.rootMotion = {0, 0, 1};  // one unit forward per second, in the model's own space
    machine.defaultState = "walk";
    machine.states.push_back(walk);
    model->AddComponent<engine::Animator>()->SetStateMachine(machine);
    auto* extractor = model->AddComponent<AnimatorRootMotionExtractor>();
    extractor->SetDeltaMultiplier(2);

    // One frame and the delta expected from it, which is one unit times dt times multiplier along
    // world x. So 0.5 s at 2 gives 1, 0.25 s at 2 gives 0.5, 0.5 s at -1 gives -0.5, and a frame
    // of zero length gives nothing.
    struct Step {
        float dt;
        float multiplier;
        Vector3 delta;
    };
    // The model faces +x, so its forward root motion is along +x in the world.
    const Step steps[] = {{0.5f, 2, {1, 0, 0}}, {0.25f, 2, {0.5f, 0, 0}}, {0.5f, -1, {-0.5f, 0, 0}}, {0, 2, {0, 0, 0}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "dt " << step.dt << ", multiplier " << step.multiplier);
        extractor->SetDeltaMultiplier(step.multiplier);
        Frames(1, step.dt);
        // The delta belongs to the latest frame and is not summed up: the second step expects 0.5,
        // not 1.5.
        EXPECT_NEAR(Vector3::Distance(extractor->RootMotionDelta(), step.delta), 0, 1e-5f);
        EXPECT_EQ(model->GetTransform().LocalPosition(), Vector3::Zero) << "the model stays on its rig";
        EXPECT_NEAR(Vector3::Distance(model->GetTransform().Position(), {5, 0, 0}), 0, 1e-5f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    auto* still = GameObject::Create("still");
    still->GetTransform().SetPosition({1, 2, 3});
    auto* alone = still->AddComponent<AnimatorRootMotionExtractor>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no animator")) << "at creation";
    // Called by hand, since there is no animator here to trigger it; the handler has to cope with
    // the missing animator itself.
    alone->OnAnimatorMove();
    Frames(2);
    EXPECT_EQ(alone->RootMotionDelta(), Vector3::Zero);
    EXPECT_EQ(still->GetTransform().Position(), Vector3(1, 2, 3)) << "without an animator nothing moves or resets";
}

TEST_F(SceneHelpers, BillboardsSkipFramesWithoutAMainCamera) {
    // AddComponent is a template, so each component type gets a lambda of its own. Without
    // captures these convert to plain function pointers and fit in one table.
    struct Billboard {
        const char* name;
        void (*add)(GameObject&);
    };
    const Billboard billboards[] = {
        {"LookAsCamera", [](GameObject& o) { o.AddComponent<LookAsCamera>(); }},
        {"LookAtCamera", [](GameObject& o) { o.AddComponent<LookAtCamera>(); }},
        {"LookAwayFromCamera", [](GameObject& o) { o.AddComponent<LookAwayFromCamera>(); }},
    };
    struct Setup {
        const char* name;
        bool service;
    };
    // The service comes second: once registered it stays.
    const Setup setups[] = {{"no camera service", false}, {"a camera service without a main camera", true}};
    // Both pitch and yaw differ from zero, so a component that reset the rotation instead of
    // skipping the frame would be noticed.
    const engine::Quaternion initial = engine::Quaternion::Euler(10, 45, 0);
    for (const Setup& setup : setups) {
        if (setup.service) {
            auto* locator = GameObject::Create("locator")->AddComponent<ServicesLocator>();
            locator->BecomeInstance();
            locator->RegisterService<ICameraManager>(std::make_unique<CameraManager>());
        }
        for (const Billboard& billboard : billboards) {
            SCOPED_TRACE(testing::Message() << billboard.name << " with " << setup.name);
            // Cleared for each billboard, so that messages logged before this pass do not count in
            // the check below.
            log.Clear();
            auto* object = GameObject::Create(billboard.name);
            object->GetTransform().SetPosition({0, 0, 10});
            object->GetTransform().SetRotation(initial);
            billboard.add(*object);
            Frames(2);
            EXPECT_NEAR(engine::Quaternion::Angle(object->GetTransform().Rotation(), initial), 0, 1e-3f);
            EXPECT_EQ(log.Contains(engine::LogLevel::Error, "camera service"), !setup.service)
                << "only a missing service is named";
        }
    }
}

TEST_F(SceneHelpers, BillboardsFaceTheMainCameraOrWait) {
    auto* billboards = GameObject::Create("billboards");
    billboards->GetTransform().SetPosition({0, 0, 10});
    billboards->GetTransform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    // The world yaw of 45 comes from the parent alone. If the component wrote an identity rotation
    // while there is no camera, the check after the frame would read 0.
    auto* as = GameObject::Create("as", &billboards->GetTransform());
    as->AddComponent<LookAsCamera>();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "camera service")) << "the missing service is named";
    EXPECT_NEAR(as->GetTransform().EulerAngles().y, 45, 1e-3f) << "frames without a camera are skipped";

    MainCamera({0, 10, 0}, engine::Quaternion::Euler(30, 0, 0));

    auto* asCamera = GameObject::Create("as camera")->AddComponent<LookAsCamera>();
    auto* atCamera = GameObject::Create("at camera")->AddComponent<LookAtCamera>();
    auto* away = GameObject::Create("away")->AddComponent<LookAwayFromCamera>();
    // The two component types differ, so they are cast to their common base to share one list. The
    // third billboard stays where it is, because the rotation expected of it is simply the
    // camera's.
    for (auto* b : {static_cast<engine::Behaviour*>(atCamera), static_cast<engine::Behaviour*>(away)}) {
        b->GetTransform().SetPosition({0, 0, 10});
    }
    Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(asCamera->GetTransform().Rotation(), engine::Quaternion::Euler(30, 0, 0)), 0,
                1e-2f);
    // From {0, 0, 10} to {0, 10, 0} the way is {0, 10, -10}, so the normalized direction is about
    // {0, 0.71, -0.71}.
    Vector3 toCamera = (Vector3{0, 10, 0} - Vector3{0, 0, 10}).Normalized();
    EXPECT_NEAR(Vector3::Distance(atCamera->GetTransform().Forward(), toCamera), 0, 1e-4f);
    // From the camera down to the object: a pitch of 45 degrees, no yaw.
    EXPECT_NEAR(away->GetTransform().EulerAngles().x, 45, 1e-2f);
    EXPECT_NEAR(away->GetTransform().EulerAngles().y, 0, 1e-2f);
}

TEST_F(SceneHelpers, ABillboardFacesAsTheCameraWhateverTurnsItsParentTheCameraOrItself) {
    GameObject* cameraObject = MainCamera({0, 0, 0}, engine::Quaternion::Euler(30, 0, 0));
    auto* carrier = GameObject::Create("carrier");
    auto* billboard = GameObject::Create("billboard", &carrier->GetTransform())->AddComponent<LookAsCamera>();
    auto& camera = cameraObject->GetTransform();
    auto& face = billboard->GetTransform();

    // The changes build on one another: when the camera turns, the carrier still stands at 70
    // degrees. The last entry turns back the carrier and the camera but leaves the billboard's own
    // rotation to the component.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the carrier turns", [&] { carrier->GetTransform().SetRotation(engine::Quaternion::Euler(0, 70, 0)); }},
        {"the camera turns", [&] { camera.SetRotation(engine::Quaternion::Euler(40, -20, 0)); }},
        {"the billboard is turned by someone else", [&] { face.SetLocalRotation(engine::Quaternion::Euler(0, 0, 90)); }},
        {"the carrier and the camera turn back", [&] {
             carrier->GetTransform().SetRotation(engine::Quaternion::Identity);
             camera.SetRotation(engine::Quaternion::Euler(30, 0, 0));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // A single frame has to be enough to catch up with the change.
        Frames(1);
        // Built from the camera's forward direction and the world's up, so a leftover roll, such
        // as the 90 degrees given to the billboard, fails the check.
        const engine::Quaternion expected = engine::Quaternion::LookRotation(camera.Forward(), Vector3::Up);
        EXPECT_NEAR(engine::Quaternion::Angle(face.Rotation(), expected), 0, 1e-2f) << what;
    }
}

#pragma once
// The game's handle on one virtual camera of the rig: its role, its priority, what it follows, how far it
// stays from that, and where it rides on its dolly path. Cameras of the roles the game selects by id register
// themselves with the camera service at their first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rig/RigCamera.h"
#include "game/GameScripts/Cameras/VirtualCameraId.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class ICameraManager;

class VirtualCamera : public engine::Behaviour, public IInjectable {
public:
    // However long a caller asks for, a distance change runs this long, so that every zoom feels the same.
    static constexpr float CameraDistanceTweenTime = 0.3f;

    VirtualCameraId Id() const { return id; }
    void SetId(VirtualCameraId value) { id = value; }
    bool AutoRegister() const { return autoRegister; }
    void SetAutoRegister(bool value) { autoRegister = value; }
    engine::RigCamera* CameraRig() const { return cameraRig.Get(); }
    void SetCameraRig(engine::RigCamera* value) { cameraRig = value; }

    // Each needs the rig camera; without it they raise the null-reference error naming this camera.
    void SetPriority(int priority);
    void SetTarget(engine::Transform* target);
    // A positive duration moves there in CameraDistanceTweenTime, a zero or negative one at once; either way a
    // running change stops where it is. Needs the rig camera's position composer.
    void SetCameraDistance(float distance, float duration);
    // Starts the camera again at its target, without damping; nothing when it follows no target.
    void SnapToTarget();
    // Needs the rig camera's dolly path.
    void SetPathPosition(float position);

    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(ICameraManager* manager) { cameraManager = manager; }

    engine::RigCamera& Rig() const;

    VirtualCameraId id = VirtualCameraId::Player;
    bool autoRegister = true;
    engine::Ref<engine::RigCamera> cameraRig;
    ICameraManager* cameraManager = nullptr;
};

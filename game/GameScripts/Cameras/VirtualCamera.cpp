/*
 * Passes priority, follow target, distance and path position on to the rig camera it refers to.
 * The setters reach it through Rig, and a missing rig, composer or dolly path throws an error with
 * this camera's name and id. Distance tweens carry this object as their id, so a new distance, a
 * snap or destruction can stop the running one. Start hands the camera to the camera service,
 * which must have been injected by then unless autoRegister is off.
 */
#include "game/GameScripts/Cameras/VirtualCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/rig/DollyPath.h"
#include "engine/rig/PositionComposer.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"

REGISTER_INJECTION(VirtualCamera, void)
ENGINE_REGISTER_TYPE(VirtualCamera, "VirtualCamera", "Behaviour")

engine::RigCamera& VirtualCamera::Rig() const {
    engine::RigCamera* rig = cameraRig.Get();
    if (!rig) {
        throw engine::NullReferenceException("The virtual camera '" + Name() + "' (" + ToString(id) +
                                             ") has no rig camera.");
    }
    return *rig;
}

void VirtualCamera::SetPriority(int priority) { Rig().SetPriority(priority); }

void VirtualCamera::SetTarget(engine::Transform* target) { Rig().SetFollow(target); }

void VirtualCamera::SetCameraDistance(float distance, float duration) {
    engine::PositionComposer* composer = Rig().Composer();
    if (!composer) {
        throw engine::NullReferenceException("The virtual camera '" + Name() + "' (" + ToString(id) +
                                             ") has no position composer.");
    }
    // Stopped before the current distance is read below, so the new tween begins where the old one
    // had got to. The composer is checked earlier, so a throw leaves a running change alone.
    engine::Tweens::Kill(this);
    if (duration > 0) {
        engine::Ref<engine::PositionComposer> target(composer);
        engine::Tweens::Float(composer->CameraDistance(), distance, CameraDistanceTweenTime,
                              [target](float value) {
                                  if (target) target->SetCameraDistance(value);
                              })
            .SetId(this)
            .SetTarget(composer);
    } else {
        composer->SetCameraDistance(distance);
    }
}

void VirtualCamera::SnapToTarget() {
    engine::RigCamera& rig = Rig();
    if (!rig.Follow()) return;
    // Enabling places the rig camera anew, at its target and without damping.
    rig.SetEnabled(false);
    rig.SetEnabled(true);
    // The distance is set to its own current value with no duration, which stops a running zoom:
    // one from 10 to 20 that has reached 14 stays at 14.
    if (engine::PositionComposer* composer = rig.Composer()) SetCameraDistance(composer->CameraDistance(), 0);
}

void VirtualCamera::SetPathPosition(float position) {
    engine::DollyPath* dolly = Rig().Dolly();
    if (!dolly) {
        throw engine::NullReferenceException("The virtual camera '" + Name() + "' (" + ToString(id) +
                                             ") has no dolly path.");
    }
    dolly->SetPathPosition(position);
}

void VirtualCamera::Start() {
    if (!autoRegister) return;
    if (!cameraManager) {
        throw engine::NullReferenceException("The virtual camera '" + Name() + "' (" + ToString(id) +
                                             ") was not given the camera service, so it cannot register.");
    }
    cameraManager->AddVirtualCamera(this);
}

void VirtualCamera::OnDestroy() { engine::Tweens::Kill(this); }

// cameraManager is not visited; it comes from Construct.
void VirtualCamera::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "Id", id);
    engine::Field(v, "autoRegister", autoRegister);
    engine::Field(v, "cameraRig", cameraRig);
}

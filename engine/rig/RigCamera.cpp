/*
 * Places a rig camera from its dolly path, or from its composer and follow target, and writes the
 * result to its own transform. Enabling joins the rig system with fresh recency and asks for an
 * undamped first placement; disabling leaves it.
 */
#include "engine/rig/RigCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/rig/RigSystem.h"

ENGINE_REGISTER_TYPE(engine::RigCamera, "RigCamera", "Behaviour")

namespace engine {

void RigCamera::SetPriority(int value) {
    priority = value;
    recency = RigSystem::Get().NextRecency();
}

void RigCamera::UpdatePlacement(float deltaTime) {
    Transform& t = GetTransform();
    Transform* target = follow.Get();
    DollyPath* dolly = Dolly();
    // A dolly outranks the composer, which is then ignored altogether, damping included.
    PositionComposer* composer = dolly ? nullptr : Composer();

    Vector3 desired = t.Position();
    if (dolly) {
        desired = dolly->EvaluatePosition(dolly->PathPosition());
    } else if (composer && target) {
        // Uses the camera's own rotation, which this branch leaves unchanged.
        desired = target->Position() - t.Rotation() * Vector3::Forward * composer->CameraDistance();
    }
    float damping = composer ? composer->Damping() : 0;
    Vector3 position = desired;
    // Without elapsed time a damped camera also goes straight to the desired place.
    if (!needsPlacement && damping > 0 && deltaTime > 0) {
        // Frame-rate independent: the same share of the way is left after the same time.
        float keep = std::pow(0.01f, deltaTime / damping);
        // Starts from the desired place, so keep is the share of the way still left: damping 2 and
        // a 1 second step give 0.01^0.5 = 0.1, covering 90%.
        position = Vector3::LerpUnclamped(desired, t.Position(), keep);
    }
    needsPlacement = false;
    t.SetPosition(position);
    if (dolly && target) {
        Vector3 look = target->Position() - position;
        // A target within about 0.00001 units gives no usable direction, so the old rotation
        // stays.
        if (look.SqrMagnitude() > 1e-10f) t.SetRotation(Quaternion::LookRotation(look));
    }
}

void RigCamera::OnEnable() {
    needsPlacement = true;
    RigSystem& rig = RigSystem::Get();
    recency = rig.NextRecency();
    rig.Add(*this);
}

void RigCamera::OnDisable() {
    if (auto* rig = World::Get().FindModule<RigSystem>()) rig->Remove(*this);
}

void RigCamera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "priority", priority);
    Field(v, "follow", follow);
    Field(v, "fieldOfView", fieldOfView);
}

}  // namespace engine

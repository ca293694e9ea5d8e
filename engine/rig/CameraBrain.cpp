/*
 * Drives this object's pose, and the field of view of a Camera beside it if there is one, from the
 * rig's highest-priority camera. UpdateBrain compares that choice with the active camera; on a
 * change it captures the present pose, looks up a blend and switches at once. Show then advances
 * the blend and writes the mixed pose, so the active camera is already the new one while its blend
 * runs. Enabling and disabling join and leave the rig system, which calls UpdateBrain.
 */
#include "engine/rig/CameraBrain.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/rig/RigSystem.h"

ENGINE_REGISTER_TYPE(engine::CameraBrain, "CameraBrain", "Behaviour")

namespace engine {

void CameraBrain::CustomBlend::VisitFields(FieldVisitor& v) {
    Field(v, "from", from);
    Field(v, "to", to);
    Field(v, "blend", blend);
}

void CameraBrain::SetActiveBlend(std::nullptr_t) {
    if (!blend) return;
    blend.reset();
    // With the blend gone the weight is 1, so the active camera's full pose is written now instead
    // of at the next update.
    Show(0);
}

CameraBrain::CustomBlend& CameraBrain::GetCustomBlend(int index) {
    if (index < 0 || index >= CustomBlendCount()) throw ArgumentOutOfRangeException("index", std::to_string(index));
    return customBlends[index];
}

CameraBlendDefinition CameraBrain::FindBlend(const std::string& fromName, const std::string& toName) const {
    // Separate passes make precision outrank list order: an exact entry wins even when it stands
    // after a wildcard one. Within a pass the first match wins.
    for (const auto& b : customBlends) {
        if (b.from == fromName && b.to == toName) return b.blend;
    }
    for (const auto& b : customBlends) {
        if (b.from == AnyCamera && b.to == toName) return b.blend;
    }
    for (const auto& b : customBlends) {
        if (b.from == fromName && b.to == AnyCamera) return b.blend;
    }
    return defaultBlend;
}

void CameraBrain::UpdateBrain(float unscaledDeltaTime) {
    RigCamera* best = RigSystem::Get().HighestPriority();
    RigCamera* current = active.Get();
    if (best != current) {
        Transform& t = GetTransform();
        // The start is whatever this object shows now, perhaps midway through an earlier blend, so
        // interrupting that blend causes no jump.
        fromPosition = t.Position();
        fromRotation = t.Rotation();
        Camera* camera = GetComponent<Camera>();
        fromFieldOfView = camera ? camera->FieldOfView() : 60;
        blend.reset();
        // With no previous camera there is nothing to blend from, so the first one is shown at
        // once. With no new camera, Show returns early and the object keeps its last pose.
        if (best && current) {
            CameraBlendDefinition definition = FindBlend(current->Name(), best->Name());
            if (!definition.IsCut()) blend = Blend{current->Name(), best, definition, 0};
        }
        active = best;
        // Zero time makes a new blend start at weight 0 in this frame; its clock runs from the
        // next update. Without a blend this is the cut itself.
        Show(0);
        return;
    }
    Show(unscaledDeltaTime);
}

void CameraBrain::Show(float unscaledDeltaTime) {
    RigCamera* shown = active.Get();
    if (!shown) return;
    float weight = 1;
    if (blend) {
        blend->elapsed += unscaledDeltaTime;
        // Frame times summed in single precision fall just short of a whole time; a blend of 60 frames of
        // 1/60 s ends after the 60th.
        if (blend->elapsed >= blend->definition.time * (1 - 1e-5f)) {
            blend.reset();
        } else {
            weight = blend->definition.Weight(blend->Progress());
        }
    }
    // Read afresh on each call, so a blend heads for where the new camera is now, even if it moves
    // meanwhile.
    const Transform& source = shown->GetTransform();
    Transform& t = GetTransform();
    Camera* camera = GetComponent<Camera>();
    if (weight >= 1) {
        t.SetPositionAndRotation(source.Position(), source.Rotation());
        if (camera) camera->SetFieldOfView(shown->FieldOfView());
        return;
    }
    t.SetPositionAndRotation(Vector3::LerpUnclamped(fromPosition, source.Position(), weight),
                             Quaternion::Slerp(fromRotation, source.Rotation(), weight));
    // From 60 to 40 degrees at weight 0.25 gives 55.
    if (camera) camera->SetFieldOfView(Math::LerpUnclamped(fromFieldOfView, shown->FieldOfView(), weight));
}

void CameraBrain::OnEnable() { RigSystem::Get().Add(*this); }

void CameraBrain::OnDisable() {
    if (auto* rig = World::Get().FindModule<RigSystem>()) rig->Remove(*this);
}

void CameraBrain::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "defaultBlend", defaultBlend);
    Field(v, "customBlends", customBlends);
}

}  // namespace engine

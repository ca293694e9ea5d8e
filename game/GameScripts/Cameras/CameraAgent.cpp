/*
 * Converts between screen and world through the camera on its own object, and ends blends of the
 * rig's brain. Awake looks the camera up; the conversions reach it through RequireCamera, which
 * throws when there is none. The pointer queries build on each other: GetGroundPlanePoint supplies
 * a plane through the origin, GetPlanePoint the pointer's ray, and PlanePoint the arithmetic.
 * FinishBlendInstantly starts a routine that waits for a blend, with action as its handle.
 */
#include "game/GameScripts/Cameras/CameraAgent.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/rig/RigCamera.h"

ENGINE_REGISTER_TYPE(CameraAgent, "CameraAgent", "Behaviour")

void CameraAgent::Awake() {
    camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("The camera agent on '{}' has no camera on its object.", Name());
        // Returning here avoids RequireCamera, which would throw for the same missing camera.
        return;
    }
    SetCameraDepthTextureMode();
}

engine::Camera& CameraAgent::RequireCamera() const {
    engine::Camera* c = camera.Get();
    if (!c) throw engine::NullReferenceException("The camera agent on '" + Name() + "' has no camera.");
    return *c;
}

// SetDepthTextureMode stores the mode only; a change made after Awake reaches the camera when this
// is called.
void CameraAgent::SetCameraDepthTextureMode() { RequireCamera().SetDepthTextureMode(depthTextureMode); }

void CameraAgent::EnableOutliner() { outliner->SetEnabled(true); }

void CameraAgent::DisableOutliner() { outliner->SetEnabled(false); }

engine::Vector3 CameraAgent::GetCenterPoint(float forwardOffset) const {
    return RequireCamera().ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, forwardOffset));
}

bool CameraAgent::SetCurrentVirtualCameraPriority(int priority) {
    engine::CameraBrain* brain = cameraBrain.Get();
    engine::RigCamera* shown = brain ? brain->ActiveVirtualCamera() : nullptr;
    if (!shown) return false;
    shown->SetPriority(priority);
    return true;
}

void CameraAgent::FinishBlendInstantly() {
    if (action) StopRoutine(action);
    action = {};
    action = StartRoutine(FinishBlend(cameraBrain), "CameraAgent.FinishBlendInstantly");
}

engine::Routine CameraAgent::FinishBlend(engine::Ref<engine::CameraBrain> brain) {
    // A brain destroyed during the wait ends it too; with a living brain and no blend the routine
    // keeps waiting.
    auto blending = [brain] { return !brain || brain->IsBlending(); };
    co_await engine::WaitUntil(blending);
    if (brain) brain->SetActiveBlend(nullptr);
    action = {};
}

engine::Vector3 CameraAgent::GetScreenToWorldPoint(const engine::Vector3& screenPoint) const {
    return RequireCamera().ScreenToWorldPoint(screenPoint);
}

engine::Vector3 CameraAgent::GetWorldToScreenPoint(const engine::Vector3& worldPoint) const {
    return RequireCamera().WorldToScreenPoint(worldPoint);
}

engine::Ray CameraAgent::GetScreenPointerRay(const engine::Vector3& screenPoint) const {
    return RequireCamera().ScreenPointToRay(screenPoint);
}

engine::Ray CameraAgent::GetScreenCenterRay() const {
    return RequireCamera().ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.5f));
}

engine::Vector3 CameraAgent::GetGroundPlanePoint(const engine::Vector3& pointerPoint) const {
    return GetPlanePoint(engine::Plane(engine::Vector3::Up, 0.0f), pointerPoint);
}

engine::Vector3 CameraAgent::GetPlanePoint(const engine::Plane& plane, const engine::Vector3& pointerPoint) const {
    return PlanePoint(plane, GetScreenPointerRay(pointerPoint));
}

engine::Vector3 CameraAgent::PlanePoint(const engine::Plane& plane, const engine::Ray& ray) {
    float along = engine::Vector3::Dot(ray.direction, plane.normal);
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (engine::Math::Approximately(along, 0.0f)) return engine::Vector3::Zero;
    // Solves dot(normal, point) + distance = 0 along the ray. From (3, 10, 0) straight down onto
    // the ground plane, along is -1 and t is (-10 - 0) / -1 = 10, which gives (3, 0, 0). Straight
    // up, t is -10 and the point returned is (3, 20, 0), off the plane.
    float t = (-engine::Vector3::Dot(ray.origin, plane.normal) - plane.distance) / along;
    if (t > 0) return ray.GetPoint(t);
    // Well behind the origin counts as the same distance ahead; just behind it (within one unit) as no hit.
    if (t < -1) return ray.GetPoint(-t);
    return engine::Vector3::Zero;
}

void CameraAgent::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "outliner", outliner);
    engine::Field(v, "cameraBrain", cameraBrain);
    engine::Field(v, "depthTextureMode", depthTextureMode);
}

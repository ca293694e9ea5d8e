#pragma once
// The main camera's behaviour: its camera and blending brain, the outline effect, the conversions between the
// screen and the world the game makes through it, and ending a blend at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraOutline.h"
#include "engine/rig/CameraBrain.h"

class CameraAgent : public engine::Behaviour {
public:
    // The camera of this object, taken when the object is created; none when it has no camera.
    engine::Camera* Camera() const { return camera.Get(); }
    engine::CameraBrain* CameraBrain() const { return cameraBrain.Get(); }
    void SetCameraBrain(engine::CameraBrain* value) { cameraBrain = value; }
    engine::CameraOutline* Outliner() const { return outliner.Get(); }
    void SetOutliner(engine::CameraOutline* value) { outliner = value; }
    engine::Camera::DepthTextureMode DepthTextureMode() const { return depthTextureMode; }
    void SetDepthTextureMode(engine::Camera::DepthTextureMode value) { depthTextureMode = value; }

    void SetCameraDepthTextureMode();
    void EnableOutliner();
    void DisableOutliner();
    engine::Vector3 GetCenterPoint(float forwardOffset) const;
    // Gives the virtual camera the brain shows now the priority; false, changing nothing, when it shows none.
    bool SetCurrentVirtualCameraPriority(int priority);
    // Ends the next blend (or the running one) in the frame the brain reports it; a second call replaces the
    // first wait.
    void FinishBlendInstantly();
    bool IsFinishingBlend() const { return static_cast<bool>(action); }

    engine::Vector3 GetScreenToWorldPoint(const engine::Vector3& screenPoint) const;
    engine::Vector3 GetWorldToScreenPoint(const engine::Vector3& worldPoint) const;
    engine::Ray GetScreenPointerRay(const engine::Vector3& screenPoint) const;
    engine::Ray GetScreenCenterRay() const;
    // Where the pointer's ray meets the ground plane through the world origin (see GetPlanePoint).
    engine::Vector3 GetGroundPlanePoint(const engine::Vector3& pointerPoint) const;
    // Where the pointer's ray meets the plane. A ray along the plane, or one that meets it at most one unit
    // behind its origin, gives the zero vector; one that meets it further behind gives the point as far ahead.
    engine::Vector3 GetPlanePoint(const engine::Plane& plane, const engine::Vector3& pointerPoint) const;
    static engine::Vector3 PlanePoint(const engine::Plane& plane, const engine::Ray& ray);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Camera& RequireCamera() const;
    engine::Routine FinishBlend(engine::Ref<engine::CameraBrain> brain);

    engine::Ref<engine::CameraOutline> outliner;
    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::Camera::DepthTextureMode depthTextureMode = engine::Camera::DepthTextureMode::None;
    engine::RoutineHandle action;
    engine::Ref<engine::Camera> camera;
};

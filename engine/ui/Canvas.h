#pragma once
// The root of a UI hierarchy. A screen-space canvas drives its own RectTransform: it covers the screen, in
// canvas units of the scaler on the same object, with the pivot at its centre. A world-space canvas is a
// rectangle placed in the world like any object (labels and buttons over characters).
//
// A ScreenSpaceCamera canvas with a world camera sits at the plane distance in front of it, filling its view.
// An overlay canvas, or one whose camera is missing, sits where such a camera would see it as the whole
// screen: world units are screen pixels, origin at the bottom left, z = 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value);
    bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // Distance in front of the world camera at which a ScreenSpaceCamera canvas is placed.
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value);
    // The camera that shows a ScreenSpaceCamera canvas, and through which world-space canvases are hit (the
    // main camera when none is set).
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // Among canvases drawn by cameras of equal depth, higher orders are in front; among equal orders the
    // canvas nearer its camera (see EventSystem::RaycastAll).
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Screen pixels per canvas unit (1 for a world-space canvas).
    float ScaleFactor() const;
    // This canvas, or the outermost canvas above it.
    Canvas& RootCanvas();
    bool IsRootCanvas() const;
    RectTransform* GetRectTransform() const;

    // The ray through a screen point that hits this canvas's elements.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // The screen point of a world point, as ScreenPointToRay sees it.
    Vector2 WorldToScreenPoint(const Vector3& world) const;

    // Covers the screen again when a screen-space root canvas's screen or scale changed. The UI runs it at
    // the start of every frame and before every layout pass.
    void UpdateScreenPlacement();

    int EnableOrder() const { return enableOrder; }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Camera> worldCamera;
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    int enableOrder = 0;
};

template <>
struct EnumTraits<Canvas::RenderMode> : EnumRange<0, 2> {};

}  // namespace engine

/*
 * Keeps the rectangle of a screen-space root canvas matched to the screen. The setters and
 * OnEnable store their value and then run UpdateScreenPlacement, which takes the scale from the
 * root's scaler and the pose from CanvasCamera and writes both into the RectTransform. Nested and
 * world-space canvases leave that method at once and keep the rectangle they were given.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode value) {
    renderMode = value;
    UpdateScreenPlacement();
}

void Canvas::SetPlaneDistance(float value) {
    // The negated test also refuses NaN, which value <= 0 would let through.
    if (!(value > 0.0f)) {
        Log::Warning("Canvas '{}': plane distance {} refused; it stays {}", Name(), value, planeDistance);
        return;
    }
    planeDistance = value;
    UpdateScreenPlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = Ref<Camera>(camera);
    UpdateScreenPlacement();
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    // The scaler is looked up on the root, so one on a nested canvas has no effect on the factor.
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    auto* scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ComputeScaleFactor(Screen::Width(), Screen::Height());
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // There is no early exit: the outermost enabled canvas wins. Disabling an outer canvas
        // therefore makes an inner one the root.
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) root = c;
    }
    return *root;
}

bool Canvas::IsRootCanvas() const { return &const_cast<Canvas*>(this)->RootCanvas() == this; }

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(&GetTransform()); }

Ray Canvas::ScreenPointToRay(Vector2 screenPoint) const { return CanvasCamera::ScreenPointToRay(*this, screenPoint); }

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const { return CanvasCamera::WorldToScreenPoint(*this, world); }

void Canvas::UpdateScreenPlacement() {
    if (!IsScreenSpace() || !IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    float scale = ScaleFactor();
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    // Written only when they differ: a rectangle change walks the whole tree beneath.
    if (rt->AnchorMin() != Vector2::Zero) rt->SetAnchorMin(Vector2::Zero);
    if (rt->AnchorMax() != Vector2::Zero) rt->SetAnchorMax(Vector2::Zero);
    if (rt->Pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // With both anchors at the same point the size delta is the size itself. A 1080 x 1920 screen
    // at scale 2 gives 540 x 960 units, which the pose's scale enlarges to fill the screen again.
    Vector2 size{width / scale, height / scale};
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    CanvasCamera::Pose pose = CanvasCamera::ScreenPose(*this, width, height, scale);
    // A root canvas may still hang under a plain transform; its pose is meant in the world.
    if (rt->Position() != pose.position) rt->SetPosition(pose.position);
    if (rt->Rotation() != pose.rotation) rt->SetRotation(pose.rotation);
    if (rt->LocalScale() != pose.scale) rt->SetLocalScale(pose.scale);
}

void Canvas::OnEnable() {
    if (!GetRectTransform()) {
        Log::Warning("Canvas '{}' has no RectTransform; its elements cannot be placed", Name());
    }
    enableOrder = UISystem::Get().NextEnableOrder();
    UISystem::Get().AddCanvas(*this);
    UpdateScreenPlacement();
}

void Canvas::OnDisable() {
    // FindModule may give null, and then there is no canvas list to leave.
    if (auto* ui = World::Get().FindModule<UISystem>()) ui->RemoveCanvas(*this);
}

void Canvas::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "renderMode", renderMode);
    Field(v, "worldCamera", worldCamera);
    Field(v, "planeDistance", planeDistance);
    Field(v, "sortingOrder", sortingOrder);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Canvas, "Canvas", "Behaviour")

#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentTraits.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The walk carries the ray down the tree in each element's own space, so that every element costs one
// inverse of its local pose instead of a product of matrices up to the root. The ray parameter is the same
// in every space, so it is the distance along the world ray.
struct GraphicRaycaster::Walk {
    GraphicRaycaster& raycaster;
    Ray worldRay;
    Vector2 screenPoint;
    std::vector<RaycastResult> hits;  // back to front
    int depth = 0;

    struct LocalRay {
        Vector3 origin;
        Vector3 direction;
    };

    static LocalRay IntoChild(const Transform& t, const LocalRay& r) {
        Vector3 o = r.origin - t.LocalPosition();
        Vector3 d = r.direction;
        // Most elements are neither turned nor scaled; they cost a subtraction.
        Quaternion q = t.LocalRotation();
        if (!(q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f)) {
            Quaternion inverse = Quaternion::Inverse(q);
            o = inverse * o;
            d = inverse * d;
        }
        Vector3 s = t.LocalScale();
        if (!(s.x == 1.0f && s.y == 1.0f && s.z == 1.0f)) {
            o = {o.x / s.x, o.y / s.y, o.z / s.z};
            d = {d.x / s.x, d.y / s.y, d.z / s.z};
        }
        return {o, d};
    }

    void Visit(Transform& node, const LocalRay& ray, const Rect& parentRect, bool blocked, bool clipped,
               bool isRoot) {
        GameObject& object = node.GetGameObject();
        if (!object.ActiveInHierarchy()) return;

        float distance = 0.0f;
        bool onPlane = false;
        Vector2 point;
        if (ray.direction.z != 0.0f) {
            distance = -ray.origin.z / ray.direction.z;
            onPlane = distance >= 0.0f;
            point = {ray.origin.x + ray.direction.x * distance, ray.origin.y + ray.direction.y * distance};
        }
        auto* rect = RectTransform::Of(&node);
        Rect own = rect ? rect->RectIn(parentRect) : Rect::Zero;
        bool inside = rect && onPlane && own.Contains(point);

        // A leaf the point misses needs no look at its components: they could only matter beneath it.
        if (!inside && node.ChildCount() == 0) {
            ++depth;
            return;
        }
        const Graphic* graphic = nullptr;
        const auto& components = object.Components();
        // The first component is the transform.
        for (std::size_t i = 1; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (component->IsDestroying()) continue;
            const UIComponentTraits& kind = UIComponentTraits::Of(*component);
            if (kind.graphic) {
                auto* g = static_cast<const Graphic*>(component);
                if (!graphic && g->IsActiveAndEnabled() && g->RaycastTarget()) graphic = g;
            } else if (kind.canvasGroup) {
                auto* group = static_cast<const CanvasGroup*>(component);
                if (!group->IsActiveAndEnabled()) continue;
                blocked = group->IgnoreParentGroups() ? !group->BlocksRaycasts() : blocked || !group->BlocksRaycasts();
            } else if (kind.rectMask) {
                if (static_cast<const RectMask2D*>(component)->IsActiveAndEnabled() && !inside) clipped = true;
            } else if (!isRoot && kind.raycaster) {
                // A nested canvas with its own ray caster answers for its own elements.
                if (static_cast<const GraphicRaycaster*>(component)->Enabled()) return;
            }
        }
        if (graphic && inside && !blocked && !clipped) {
            RaycastResult hit;
            hit.Target = Ref<GameObject>(&object);
            hit.Module = Ref<GraphicRaycaster>(&raycaster);
            hit.Distance = distance;
            hit.WorldPosition = worldRay.GetPoint(distance);
            hit.ScreenPosition = screenPoint;
            hit.Depth = depth;
            hits.push_back(std::move(hit));
        }
        ++depth;
        for (Transform* child : node.Children()) {
            Visit(*child, IntoChild(*child, ray), own, blocked, clipped, false);
        }
    }
};

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    if (const std::optional<Setup> setup = Prepare()) Raycast(*setup, screenPoint, results);
}

std::optional<GraphicRaycaster::Setup> GraphicRaycaster::Prepare() const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled()) return std::nullopt;
    Transform& root = canvas->GetTransform();
    // The canvas's own space is reached once through its world matrix; the walk goes down from there.
    Setup setup{canvas, root.WorldToLocalMatrix(), Rect::Zero, false, canvas->SortingOrder()};
    if (auto* rect = RectTransform::Of(&root)) setup.parentRect = rect->ParentRect();
    // Groups above the canvas (a world-space canvas under a character) count as well.
    setup.blockedAbove = root.Parent() && !CanvasGroup::AllowsRaycasts(root.Parent()->GetGameObject());
    return setup;
}

void GraphicRaycaster::Raycast(const Setup& setup, Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Walk walk{*this, setup.canvas->ScreenPointToRay(screenPoint), screenPoint, {}};
    Walk::LocalRay local{setup.toLocal.MultiplyPoint3x4(walk.worldRay.origin),
                         setup.toLocal.MultiplyVector(walk.worldRay.direction)};
    walk.Visit(setup.canvas->GetTransform(), local, setup.parentRect, setup.blockedAbove, false, true);

    for (auto it = walk.hits.rbegin(); it != walk.hits.rend(); ++it) {
        it->SortingOrder = setup.order;
        results.push_back(std::move(*it));
    }
}

void GraphicRaycaster::OnEnable() { UISystem::Get().AddRaycaster(*this); }

void GraphicRaycaster::OnDisable() {
    if (auto* ui = World::Get().FindModule<UISystem>()) ui->RemoveRaycaster(*this);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::GraphicRaycaster, "GraphicRaycaster", "Behaviour")

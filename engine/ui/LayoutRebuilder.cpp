#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

bool IsLive(const Component& c) {
    if (c.IsDestroying()) return false;
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->IsActiveAndEnabled();
}

template <class T>
bool Has(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (dynamic_cast<T*>(c.get()) && IsLive(*c)) return true;
    }
    return false;
}

template <class T, class F>
void ForEach(const GameObject& o, F&& f) {
    // Components gathered first: a layout callback may add or remove components.
    std::vector<T*> found;
    for (const auto& c : o.Components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(*c)) found.push_back(t);
    }
    for (T* t : found) {
        CallGuarded("UI layout on '" + o.Name() + "'", [&] { f(*t); });
    }
}

std::vector<RectTransform*> ActiveRectChildren(const RectTransform& rect) {
    std::vector<RectTransform*> out;
    for (Transform* child : rect.Children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && rt->GetGameObject().ActiveInHierarchy()) out.push_back(rt);
    }
    return out;
}

// Input passes: the elements of the children first, since a group's sizes sum its children's. Only the
// children of groups take part; anything else keeps its own sizes.
template <class F>
void Calculate(RectTransform& rect, F&& f) {
    GameObject& o = rect.GetGameObject();
    if (!o.ActiveInHierarchy()) return;
    if (Has<ILayoutGroup>(o)) {
        for (RectTransform* child : ActiveRectChildren(rect)) Calculate(*child, f);
    }
    ForEach<ILayoutElement>(o, f);
}

// Set passes: an element's own size first (self controllers), then the groups place its children, then the
// children lay out their own contents in the space they were given.
template <class F>
void Control(RectTransform& rect, F&& f) {
    GameObject& o = rect.GetGameObject();
    if (!o.ActiveInHierarchy()) return;
    ForEach<ILayoutSelfController>(o, f);
    ForEach<ILayoutGroup>(o, f);
    for (RectTransform* child : ActiveRectChildren(rect)) Control(*child, f);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    Ref<RectTransform> guard(&layoutRoot);
    Calculate(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    if (!guard) return;
    Control(layoutRoot, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    if (!guard) return;
    Calculate(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    if (!guard) return;
    Control(layoutRoot, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Transform* t = rect.Parent(); t; t = t->Parent()) {
        auto* parent = dynamic_cast<RectTransform*>(t);
        if (!parent || !Has<ILayoutGroup>(parent->GetGameObject())) break;
        root = parent;
    }
    UISystem::Get().MarkForRebuild(*root);
}

}  // namespace engine

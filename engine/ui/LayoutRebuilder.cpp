#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentTraits.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

bool IsLive(const Component& c, const UIComponentTraits& kind) {
    if (c.IsDestroying()) return false;
    return !kind.behaviour || static_cast<const Behaviour&>(c).IsActiveAndEnabled();
}

bool HasGroup(const GameObject& o) {
    const auto& components = o.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        const UIComponentTraits& kind = UIComponentTraits::Of(*components[i]);
        if (kind.layoutGroup && IsLive(*components[i], kind)) return true;
    }
    return false;
}

// The layout tree of a root, looked at once per rebuild: each active element with its layout components.
// Components are not freed during a frame (destruction is deferred), so the pointers hold for the rebuild.
struct LayoutTree {
    struct Node {
        RectTransform* rect;
        std::vector<ILayoutElement*> elements;
        std::vector<ILayoutController*> selfControllers;
        std::vector<ILayoutController*> groups;
        // The root, the children of groups and the groups themselves give input: a group's set pass places
        // what its own input pass collected, so every group that is set has had its input computed in this
        // rebuild. Anything else keeps its own sizes.
        bool givesInput;
    };
    std::vector<Node> nodes;  // pre-order: parents before children

    void Add(RectTransform& rect, bool childOfGroup) {
        GameObject& o = rect.GetGameObject();
        if (!o.ActiveInHierarchy()) return;
        Node node{&rect, {}, {}, {}, childOfGroup};
        const auto& components = o.Components();
        for (std::size_t i = 1; i < components.size(); ++i) {
            Component* c = components[i].get();
            const UIComponentTraits& kind = UIComponentTraits::Of(*c);
            if (!IsLive(*c, kind)) continue;
            if (kind.layoutElement) node.elements.push_back(dynamic_cast<ILayoutElement*>(c));
            if (kind.layoutGroup) {
                node.groups.push_back(dynamic_cast<ILayoutGroup*>(c));
            } else if (kind.layoutSelfController) {
                node.selfControllers.push_back(dynamic_cast<ILayoutSelfController*>(c));
            }
        }
        bool isGroup = !node.groups.empty();
        node.givesInput = childOfGroup || isGroup;
        nodes.push_back(std::move(node));
        for (Transform* child : rect.Children()) {
            if (auto* rt = RectTransform::Of(child)) Add(*rt, isGroup);
        }
    }

    // Children first.
    template <class F>
    void Calculate(F&& f) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (!it->givesInput) continue;
            for (ILayoutElement* e : it->elements) Guarded(*it, [&] { f(*e); });
        }
    }
    // Parents first: an element's own size, then its children's places.
    template <class F>
    void Control(F&& f) {
        for (Node& n : nodes) {
            for (ILayoutController* c : n.selfControllers) Guarded(n, [&] { f(*c); });
            for (ILayoutController* c : n.groups) Guarded(n, [&] { f(*c); });
        }
    }
    template <class F>
    static void Guarded(const Node& n, F&& f) {
        if (!n.rect->GetGameObject().ActiveInHierarchy()) return;
        CallGuarded("UI layout", f);
    }
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    LayoutTree tree;
    tree.Add(layoutRoot, true);
    tree.Calculate([](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    tree.Control([](ILayoutController& c) { c.SetLayoutHorizontal(); });
    tree.Calculate([](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    tree.Control([](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Transform* t = rect.Parent(); t; t = t->Parent()) {
        auto* parent = RectTransform::Of(t);
        if (!parent || !HasGroup(parent->GetGameObject())) break;
        root = parent;
    }
    UISystem::Get().MarkForRebuild(*root);
}

}  // namespace engine

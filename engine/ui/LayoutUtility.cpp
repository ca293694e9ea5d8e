/*
 * Merges what the live layout elements on one object ask for into a minimum, preferred and
 * flexible size along one axis. The three are decided separately, so different elements can supply
 * them.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

#include <limits>
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIComponentTraits.h"

namespace engine {

namespace {

// Keeps the winning offer for one size; without a valid offer it stays 0.
struct Best {
    float value = 0.0f;
    // The lowest int, so a first offer of any higher priority, even a negative one, replaces the
    // initial 0.
    int priority = std::numeric_limits<int>::min();
    void Offer(float v, int p) {
        // Rejected before priorities are compared, so an element without an opinion can't block a
        // lower one: -1 at priority 1 and 30 at priority 0 give 30.
        if (v < 0.0f) return;
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Best min, preferred, flexible;
    const auto& components = rect.GetGameObject().Components();
    // The first component is the transform.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component* c = components[i].get();
        const UIComponentTraits& kind = UIComponentTraits::Of(*c);
        if (!kind.layoutElement || c->IsDestroying()) continue;
        // The behaviour flag is tested first because the static_cast is valid only for a
        // Behaviour; other components have no enabled state to check here.
        if (kind.behaviour && !static_cast<const Behaviour*>(c)->IsActiveAndEnabled()) continue;
        auto* element = dynamic_cast<const ILayoutElement*>(c);
        int p = element->LayoutPriority();
        if (axis == 0) {
            min.Offer(element->MinWidth(), p);
            preferred.Offer(element->PreferredWidth(), p);
            flexible.Offer(element->FlexibleWidth(), p);
        } else {
            min.Offer(element->MinHeight(), p);
            preferred.Offer(element->PreferredHeight(), p);
            flexible.Offer(element->FlexibleHeight(), p);
        }
    }
    // The preferred size is never below the minimum.
    return {min.value, Math::Max(min.value, preferred.value), flexible.value};
}

// Each of these getters scans the components anew, so a caller that needs several sizes along an
// axis does better with one GetSizes call.
float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

}  // namespace engine

#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

#include <limits>
#include "engine/ui/ILayoutElement.h"

namespace engine {

namespace {

template <class Get>
float LayoutProperty(const RectTransform& rect, float fallback, Get get) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const auto& c : rect.GetGameObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || c->IsDestroying()) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        float v = get(*element);
        if (v < 0.0f) continue;
        int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The preferred size is never below the minimum.
    float min = GetMinSize(rect, axis);
    float preferred = axis == 0
                          ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                          : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    return Math::Max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

}  // namespace engine

#pragma once
// The sizes an element asks for, from the layout elements on its object: the highest priority answers, and
// among equal priorities the largest value. An element without any asks for nothing (0).
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // All three along the axis in one look at the element's components.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine

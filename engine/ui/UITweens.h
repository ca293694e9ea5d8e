#pragma once
// Tweens of UI values, on the generic tweens: colour and alpha of a graphic (images and text labels),
// canvas-group alpha, the anchored position (both axes or one) and the anchors of a rect transform, and a
// scroll view's normalised positions (both or one; the content is moved each step). The
// tweened component is the target: KillTarget finds the tween by it, and its destruction ends it silently.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

class UITweens {
public:
    static Tween DoColor(Graphic& graphic, const Color& color, float duration);
    // The alpha alone; the colour's other channels are kept as they are at each step.
    static Tween DoFade(Graphic& graphic, float alpha, float duration);
    static Tween DoFade(CanvasGroup& group, float alpha, float duration);
    static Tween DoAnchorPos(RectTransform& rect, Vector2 position, float duration);
    static Tween DoAnchorPosX(RectTransform& rect, float x, float duration);
    static Tween DoAnchorPosY(RectTransform& rect, float y, float duration);
    static Tween DoAnchorMin(RectTransform& rect, Vector2 anchorMin, float duration);
    static Tween DoAnchorMax(RectTransform& rect, Vector2 anchorMax, float duration);
    static Tween DoNormalizedPos(ScrollRect& scroll, Vector2 position, float duration);
    static Tween DoHorizontalNormalizedPos(ScrollRect& scroll, float position, float duration);
    static Tween DoVerticalNormalizedPos(ScrollRect& scroll, float position, float duration);
};

}  // namespace engine

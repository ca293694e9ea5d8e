/*
 * Builds each tween from a getter and a setter over one property of a component, plus the end
 * value and duration, and leaves the stepping to the generic tweens. The lambdas outlive the call,
 * so they capture a Ref by value instead of the reference parameter. They use that Ref without
 * testing it, so SetTarget is essential: it ties the tween to the component, whose destruction
 * ends it. A new tween here needs the same three parts.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// All four channels are driven, alpha included, so running this beside DoFade on one graphic makes
// both write the alpha.
Tween UITweens::DoColor(Graphic& graphic, const Color& color, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<Color>([g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, color, duration)
        .SetTarget(&graphic);
}

Tween UITweens::DoFade(Graphic& graphic, float alpha, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<float>(
               [g] { return g->GetColor().a; },
               [g](const float& a) {
                   // The colour is read afresh at each step instead of being captured at the
                   // start, so a tint set while the fade runs survives it.
                   Color c = g->GetColor();
                   c.a = a;
                   g->SetColor(c);
               },
               alpha, duration)
        .SetTarget(&graphic);
}

Tween UITweens::DoFade(CanvasGroup& group, float alpha, float duration) {
    Ref<CanvasGroup> g(&group);
    return Tweens::To<float>([g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(&group);
}

Tween UITweens::DoAnchorPos(RectTransform& rect, Vector2 position, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<Vector2>([r] { return r->AnchoredPosition(); },
                               [r](const Vector2& p) { r->SetAnchoredPosition(p); }, position, duration)
        .SetTarget(&rect);
}

// Each step writes x together with the y of that moment, so it can run alongside DoAnchorPosY. If
// x is heading from 10 to 110 while y has reached 60, the step at x = 50 writes (50, 60), not the
// y the tween began with.
Tween UITweens::DoAnchorPosX(RectTransform& rect, float x, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<float>(
               [r] { return r->AnchoredPosition().x; },
               [r](const float& v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, x, duration)
        .SetTarget(&rect);
}

// The mirror of DoAnchorPosX: x is re-read at every step and written back unchanged.
Tween UITweens::DoAnchorPosY(RectTransform& rect, float y, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<float>(
               [r] { return r->AnchoredPosition().y; },
               [r](const float& v) { r->SetAnchoredPosition({r->AnchoredPosition().x, v}); }, y, duration)
        .SetTarget(&rect);
}

// Moves the lower anchor corner alone; to shift both anchors together, run it with DoAnchorMax
// over the same duration.
Tween UITweens::DoAnchorMin(RectTransform& rect, Vector2 anchorMin, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<Vector2>([r] { return r->AnchorMin(); }, [r](const Vector2& a) { r->SetAnchorMin(a); },
                               anchorMin, duration)
        .SetTarget(&rect);
}

Tween UITweens::DoAnchorMax(RectTransform& rect, Vector2 anchorMax, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<Vector2>([r] { return r->AnchorMax(); }, [r](const Vector2& a) { r->SetAnchorMax(a); },
                               anchorMax, duration)
        .SetTarget(&rect);
}

// Drives both axes at once, so a single-axis scroll tween running on the same view would compete
// with it for that axis.
Tween UITweens::DoNormalizedPos(ScrollRect& scroll, Vector2 position, float duration) {
    Ref<ScrollRect> s(&scroll);
    return Tweens::To<Vector2>([s] { return s->NormalizedPosition(); },
                               [s](const Vector2& p) { s->SetNormalizedPosition(p); }, position, duration)
        .SetTarget(&scroll);
}

Tween UITweens::DoHorizontalNormalizedPos(ScrollRect& scroll, float position, float duration) {
    Ref<ScrollRect> s(&scroll);
    return Tweens::To<float>([s] { return s->HorizontalNormalizedPosition(); },
                             [s](const float& p) { s->SetHorizontalNormalizedPosition(p); }, position, duration)
        .SetTarget(&scroll);
}

Tween UITweens::DoVerticalNormalizedPos(ScrollRect& scroll, float position, float duration) {
    Ref<ScrollRect> s(&scroll);
    return Tweens::To<float>([s] { return s->VerticalNormalizedPosition(); },
                             [s](const float& p) { s->SetVerticalNormalizedPosition(p); }, position, duration)
        .SetTarget(&scroll);
}

}  // namespace engine

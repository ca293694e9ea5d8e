/*
 * Converts world positions to canvas positions and scrolls a view's content to bring a target to a
 * set place. Every snap takes its destination from SnapOffset; the immediate forms assign it, and
 * the animated ones share SnapAnimatedOn, which differs by axis. The scroll view itself serves as
 * the tween id, which ties a new snap to the one it replaces.
 */
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

#include "engine/render/Camera.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

namespace {

// c - t, with c and t the positions of the content and of the target in the scroll view's local space.
engine::Vector2 SnapOffset(engine::ScrollRect& view, engine::RectTransform& target) {
    // Both points are taken into the view's space so that their difference is in its units. With
    // content at y 300 and target at y 100 the result is y 200. For a target that moves with the
    // content, the current scroll amount cancels out.
    engine::Transform& space = view.GetTransform();
    engine::RectTransform* content = view.Content();
    engine::Vector3 c = content ? space.InverseTransformPoint(content->Position()) : engine::Vector3::Zero;
    engine::Vector3 t = space.InverseTransformPoint(target.Position());
    return {c.x - t.x, c.y - t.y};
}

enum class Axis { Horizontal, Vertical, Both };

void SnapAnimatedOn(engine::ScrollRect& view, engine::RectTransform& target, float duration, engine::Ease ease, Axis axis) {
    engine::RectTransform* content = view.Content();
    if (!content) return;
    engine::TweenId id(&view);
    // Done before the new sequence takes the same id; a kill afterwards would end the new one too.
    engine::Tweens::Kill(id);
    engine::Vector2 to = SnapOffset(view, target);
    // The one-axis tweens leave the other coordinate as it is, unlike the immediate forms, which
    // set it to zero.
    engine::Tween move = axis == Axis::Vertical     ? engine::UITweens::DoAnchorPosY(*content, to.y, duration)
                         : axis == Axis::Horizontal ? engine::UITweens::DoAnchorPosX(*content, to.x, duration)
                                                    : engine::UITweens::DoAnchorPos(*content, to, duration);
    auto sequence = engine::Tweens::NewSequence().Append(move.SetEase(ease)).SetId(id).SetUpdate(true);
    // The two-axis snap gets no end check and runs its full duration.
    if (axis == Axis::Both) return;
    // The callback outlives this call, so it holds a Ref and does nothing once the view is gone.
    engine::Ref<engine::ScrollRect> watched(&view);
    sequence.OnUpdate([watched, axis, id] {
        engine::ScrollRect* v = watched.Get();
        if (!v) return;
        float n = axis == Axis::Vertical ? v->VerticalNormalizedPosition() : v->HorizontalNormalizedPosition();
        // Exactly 0 or 1 still counts as inside. The check runs after movement has begun, so the
        // content stays where that update left it, which can be slightly past the end.
        if (n < 0.0f || n > 1.0f) engine::Tweens::Kill(id);
    });
}

}  // namespace

engine::Vector2 UIExtensions::WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                                    const engine::Vector3& position) {
    engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    engine::Rect rect = canvas.GetRect();
    engine::Vector2 pivot = canvas.Pivot();
    // The viewport runs from 0 to 1, so with width 1000, pivot 0.5 and viewport x 0.75 the result
    // is 750 - 500 = 250. Depth is ignored: a point behind the camera also yields a position.
    return {viewport.x * rect.width - rect.width * pivot.x, viewport.y * rect.height - rect.height * pivot.y};
}

void UIExtensions::SnapVerticallyNow(engine::ScrollRect& view, engine::RectTransform& target) {
    // Horizontal position is reset to 0; a view without content is left alone.
    if (engine::RectTransform* content = view.Content()) content->SetAnchoredPosition({0, SnapOffset(view, target).y});
}

void UIExtensions::SnapHorizontallyNow(engine::ScrollRect& view, engine::RectTransform& target) {
    if (engine::RectTransform* content = view.Content()) content->SetAnchoredPosition({SnapOffset(view, target).x, 0});
}

void UIExtensions::SnapNow(engine::ScrollRect& view, engine::RectTransform& target) {
    if (engine::RectTransform* content = view.Content()) content->SetAnchoredPosition(SnapOffset(view, target));
}

void UIExtensions::SnapVerticallyAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration,
                                          engine::Ease ease) {
    SnapAnimatedOn(view, target, duration, ease, Axis::Vertical);
}

void UIExtensions::SnapHorizontallyAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration,
                                            engine::Ease ease) {
    SnapAnimatedOn(view, target, duration, ease, Axis::Horizontal);
}

void UIExtensions::SnapAnimated(engine::ScrollRect& view, engine::RectTransform& target, float duration,
                                engine::Ease ease) {
    SnapAnimatedOn(view, target, duration, ease, Axis::Both);
}

/*
 * Shows and hides a view by tweening its scale and, if there is a canvas group, its alpha.
 * Initialize records the scale that Show later settles on. The animated sequences carry the
 * inherited tweenId, and each public operation starts with Prepare, telling it whether the view is
 * being shown or hidden. The object is activated at the start of a show but deactivated only once
 * a hide has ended.
 */
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace {

constexpr float PopScale = 1.2f;
// The fade ends a little before the scale, so the view is fully visible at the top of the pop.
constexpr float FadeShare = 0.8f;

}  // namespace

void CanvasGroupFader::Initialize() {
    // The scale is taken before the base initialization runs and before a show or hide can change
    // it.
    initialScale = GetTransform().LocalScale();
    ShowerHider::Initialize();
}

void CanvasGroupFader::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void CanvasGroupFader::Show(float duration) {
    Prepare(true);
    engine::Transform& transform = GetTransform();
    // Without this flag the pop starts from the current scale, so a show that interrupts a hide
    // grows on from there.
    if (showAlwaysFromZero) transform.SetLocalScale(engine::Vector3::Zero);
    GetGameObject().SetActive(true);
    KillTweens();
    engine::Sequence pop = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true);
    // With a duration of 0.5 the scale reaches 1.2 times the initial one at 0.5 s, the fade ends
    // at 0.4 s and the scale is back at 1.0 s. The fade must be joined before the second Append,
    // since Join pairs it with the step appended last.
    pop.Append(engine::Tweens::DoScale(transform, initialScale * PopScale, duration));
    if (canvasGroup) pop.Join(engine::UITweens::DoFade(*canvasGroup, 1, FadeShare * duration));
    pop.Append(engine::Tweens::DoScale(transform, initialScale, duration));
}

void CanvasGroupFader::Hide(float duration) {
    Prepare(false);
    engine::Ref<engine::GameObject> object(&GetGameObject());
    engine::Sequence fade = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true);
    fade.Append(engine::Tweens::DoScale(GetTransform(), 0.0f, duration));
    if (canvasGroup) fade.Join(engine::UITweens::DoFade(*canvasGroup, 0, FadeShare * duration));
    // Deactivating earlier would cut the animation off from view; the captured reference is
    // checked because the object may be gone by then.
    fade.OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

void CanvasGroupFader::ShowNow() {
    Prepare(true);
    GetGameObject().SetActive(true);
    GetTransform().SetLocalScale(engine::Vector3::One);
    SetAlpha(1);
}

void CanvasGroupFader::HideNow() {
    Prepare(false);
    GetGameObject().SetActive(false);
    GetTransform().SetLocalScale(engine::Vector3::Zero);
    SetAlpha(0);
}

void CanvasGroupFader::VisitFields(engine::FieldVisitor& v) {
    ShowerHider::VisitFields(v);
    engine::Field(v, "canvasGroup", canvasGroup);
}

ENGINE_REGISTER_TYPE(CanvasGroupFader, "CanvasGroupFader", "ShowerHider")

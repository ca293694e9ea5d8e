/*
 * Moves a two-state switch either by a tween (Slide) or at once (SetNow). Both set isOn, the
 * handle text, the handle position and the fill, and both first kill the slide running under the
 * shared tween id. The handle's on position is not stored but is the negated off position, so
 * initialization has to record the latter before anything moves the handle.
 */
#include "game/GameScripts/UI/Buttons/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"

void Toggle::OnInitialize() {
    // With the handle at x = -30 in the template, off is -30 and on is 30.
    if (handle) handleOffPosition = handle->AnchoredPosition().x;
    HyperCasualButton::OnInitialize();
}

void Toggle::ToggleOn() { Slide(true); }
void Toggle::ToggleOff() { Slide(false); }
void Toggle::ToggleOnNow() { SetNow(true); }
void Toggle::ToggleOffNow() { SetNow(false); }

void Toggle::ToggleOpposite() {
    // isOn already holds the target of a running slide, so a call in mid-slide sends the handle
    // back.
    if (isOn)
        ToggleOff();
    else
        ToggleOn();
}

void Toggle::Slide(bool on) {
    TryInitialize();
    isOn = on;
    if (handleText) handleText->SetText(on ? "ON" : "OFF");
    // The fill must be active before it grows; when switching off it stays active until the slide
    // ends, so that the shrinking is seen.
    if (fill && on) fill->GetGameObject().SetActive(true);
    int id = SlideTweenId();
    // An older slide would go on pulling the handle its own way and, if it was switching off,
    // would hide the fill at its end.
    engine::Tweens::Kill(id);
    engine::Sequence slide = engine::Tweens::NewSequence().SetId(id).SetUpdate(true);
    if (handle)
        slide.Append(engine::UITweens::DoAnchorPosX(*handle, on ? -handleOffPosition : handleOffPosition, SlideTime)
                         .SetEase(engine::Ease::OutBack));
    // Join runs the fill's scaling alongside the handle's move, not after it.
    if (fill)
        slide.Join(engine::Tweens::DoScaleX(fill->GetTransform(), on ? 1.0f : 0.0f, SlideTime)
                       .SetEase(engine::Ease::OutExpo));
    if (!on) {
        engine::Ref<engine::Image> image = fill;
        slide.OnComplete([image] {
            if (image) image->GetGameObject().SetActive(false);
        });
    }
}

void Toggle::SetNow(bool on) {
    TryInitialize();
    engine::Tweens::Kill(SlideTweenId());
    isOn = on;
    if (handleText) handleText->SetText(on ? "ON" : "OFF");
    if (handle) {
        engine::Vector2 position = handle->AnchoredPosition();
        position.x = on ? -handleOffPosition : handleOffPosition;
        handle->SetAnchoredPosition(position);
    }
    if (fill) {
        fill->GetGameObject().SetActive(on);
        fill->GetTransform().SetLocalScale(engine::Vector3(on ? 1.0f : 0.0f, 1, 1));
    }
}

void Toggle::OnDestroy() {
    engine::Tweens::Kill(SlideTweenId());
    HyperCasualButton::OnDestroy();
}

void Toggle::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "fill", fill);
    engine::Field(v, "handle", handle);
    engine::Field(v, "handleText", handleText);
}

ENGINE_REGISTER_TYPE(Toggle, "Toggle", "HyperCasualButton")

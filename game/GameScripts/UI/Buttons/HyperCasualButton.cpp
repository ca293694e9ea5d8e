/*
 * Moves one rect's scale and the graphics' colours between pressed, released, failed and inactive
 * looks, all measured against the scale, rotation and colours recorded in OnInitialize. Each
 * change of look first kills the tweens under tweenId and then starts its own; the shake loops
 * under shakeTweenId, so it survives that kill. Down stops the shake and starts the hold routine.
 * Up, FailedUp and ToInteractive start the shake again, while OnPointerUp, FailedUp and
 * ToNonInteractive end the hold.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

namespace {

constexpr float PressTime = 0.2f;
constexpr float OvershootTime = 0.1f;
constexpr float SettleTime = 0.2f;
constexpr float ShakePause = 1.0f;
constexpr float ShakeTime = 0.8f;
const engine::Vector3 ShakeDegrees{0, 0, 5};
constexpr float ShakeScale = 0.02f;
constexpr float StopShakeTime = 0.2f;

}  // namespace

void HyperCasualButton::OnInitialize() {
    tweenId = GetInstanceID();
    // An instance id of 42 gives "42_shake". Until this is set, PlayShake and the two shake stops
    // return at once, so an earlier OnEnable does nothing.
    shakeTweenId = fmt::format("{0}_shake", GetInstanceID());
    if (baseRect) {
        initialScale = baseRect->LocalScale();
        initialRotation = baseRect->LocalRotation();
    }
    InitializeColors();
    PlayShake();
    BaseButton::OnInitialize();
}

void HyperCasualButton::InitializeColors() {
    initialColorsImages.clear();
    // A null graphic still records a white entry, which keeps both lists aligned by index. A
    // repeated call records the colours of that moment, tints included.
    for (const auto& graphic : images) initialColorsImages.push_back(graphic ? graphic->GetColor() : engine::Color::White);
}

engine::Color HyperCasualButton::Color() const {
    if (initialColorsImages.empty()) {
        engine::Log::Warning("The button '{}' has no graphics: its colour reads as white.", Name());
        return engine::Color::White;
    }
    return initialColorsImages.front();
}

void HyperCasualButton::KillTweens() const { engine::Tweens::Kill(tweenId); }

void HyperCasualButton::SetGraphicsColor(const engine::Color& color) {
    for (const auto& graphic : images)
        if (graphic) graphic->SetColor(color);
}

void HyperCasualButton::SetGraphicsToRecordedColors() {
    for (std::size_t i = 0; i < images.size() && i < initialColorsImages.size(); ++i)
        if (images[i]) images[i]->SetColor(initialColorsImages[i]);
}

// The scale of baseRect and every graphic's colour (to one colour, or back to the recorded ones when none is
// given), together over the settle time.
void HyperCasualButton::AnimateLook(const engine::Vector3& targetScale, const engine::Color* color) {
    if (baseRect)
        engine::Tweens::DoScale(*baseRect, targetScale, SettleTime).SetId(tweenId).SetUpdate(true);
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        // A graphic beyond the recorded colours, such as the third of three with two records, gets
        // its own current colour as target and so keeps it.
        engine::Color target = color ? *color : (i < initialColorsImages.size() ? initialColorsImages[i] : images[i]->GetColor());
        engine::UITweens::DoColor(*images[i], target, SettleTime).SetId(tweenId).SetUpdate(true);
    }
}

void HyperCasualButton::Down() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The scale is left out of the stop because the press tween below drives it, and two tweens
    // would pull it different ways.
    StopShake(false);
    StartHoldToClick();
    KillTweens();
    // Relative to the recorded scale: with scale.x at 0.85, a rect recorded at 2 shrinks to 1.7.
    AnimateLook(initialScale * scale.x, &pressedColor);
}

void HyperCasualButton::Up() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    PlayShake();
    // Leaves the shake just restarted alone. Its 1 s pause outlasts the 0.3 s release, so the two
    // do not move the scale together.
    KillTweens();
    engine::Sequence release = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true);
    if (baseRect) release.Append(engine::Tweens::DoScale(*baseRect, initialScale * scale.y, OvershootTime));
    for (std::size_t i = 0; i < images.size() && i < initialColorsImages.size(); ++i)
        if (images[i]) release.Join(engine::UITweens::DoColor(*images[i], initialColorsImages[i], OvershootTime));
    if (baseRect) release.Append(engine::Tweens::DoScale(*baseRect, initialScale, SettleTime));
}

void HyperCasualButton::FailedUp() {
    // The interactivity check keeps a late failed release from bringing the recorded colours back
    // over the inactive tint.
    if (!GetGameObject().ActiveInHierarchy() || !isInteractive) return;
    PlayShake();
    StopHoldToClick();
    KillTweens();
    AnimateLook(initialScale, nullptr);
}

void HyperCasualButton::ToInteractive() {
    TryInitialize();
    // Repeated calls stop here, so callers may re-evaluate often without restarting the tweens or
    // the shake.
    if (isInteractive) return;
    BaseButton::ToInteractive();
    KillTweens();
    if (GetGameObject().ActiveInHierarchy())
        AnimateLook(initialScale, nullptr);
    else
        SetGraphicsToRecordedColors();
    PlayShake();
}

void HyperCasualButton::ToNonInteractive() {
    TryInitialize();
    if (!isInteractive) return;
    BaseButton::ToNonInteractive();
    KillTweens();
    if (GetGameObject().ActiveInHierarchy())
        AnimateLook(initialScale, &inactiveColor);
    else
        SetGraphicsColor(inactiveColor);
    StopShake(true);
    StopHoldToClick();
}

void HyperCasualButton::SetText(engine::TextLabel* value) { text = engine::Ref<engine::TextLabel>(value); }

void HyperCasualButton::OnPointerUp(engine::PointerEventData&) {
    PointerUp();
    StopHoldToClick();
}

void HyperCasualButton::PlayShake() {
    if (!shakeEnabled || !baseRect || shakeTweenId.empty()) return;
    // The previous shake may have been stopped mid-swing, so the new one starts from the recorded
    // rotation. The scale is not reset, since a caller's release tween may be moving it.
    baseRect->SetLocalRotation(initialRotation);
    engine::Tweens::Kill(shakeTweenId);
    engine::Ref<HyperCasualButton> self(this);
    engine::Tweens::NewSequence()
        .SetId(shakeTweenId)
        .SetUpdate(true)
        .AppendInterval(ShakePause)
        .Append(engine::Tweens::DoPunchRotation(*baseRect, ShakeDegrees, ShakeTime, 7, 1))
        .Join(engine::Tweens::DoPunchScale(*baseRect, initialScale * ShakeScale, ShakeTime, 3, 1))
        .AppendCallback([self] {
            // One cycle lasts 1.8 s: a 1 s pause, then 0.8 s of punches. Restoring the exact
            // values at its end keeps leftovers from adding up over the endless loop.
            if (!self || !self->baseRect) return;
            self->baseRect->SetLocalScale(self->initialScale);
            self->baseRect->SetLocalRotation(self->initialRotation);
        })
        .SetLoops(-1, engine::LoopType::Restart);
}

void HyperCasualButton::StopShake(bool animateScale) {
    if (!shakeEnabled || !baseRect || shakeTweenId.empty()) return;
    engine::Tweens::Kill(shakeTweenId);
    // The way back carries the shake's id too, so that the next PlayShake cancels it.
    engine::Sequence stop = engine::Tweens::NewSequence().SetId(shakeTweenId).SetUpdate(true);
    stop.Append(engine::Tweens::DoLocalRotateQuaternion(*baseRect, initialRotation, StopShakeTime)
                    .SetEase(engine::Ease::OutCubic));
    if (animateScale)
        stop.Join(engine::Tweens::DoScale(*baseRect, initialScale, StopShakeTime).SetEase(engine::Ease::OutCubic));
}

// Restores the rect at once, without a tween and whatever shakeEnabled says, because the object is
// being disabled.
void HyperCasualButton::StopShakeNow() {
    if (shakeTweenId.empty()) return;
    engine::Tweens::Kill(shakeTweenId);
    if (!baseRect) return;
    baseRect->SetLocalScale(initialScale);
    baseRect->SetLocalRotation(initialRotation);
}

void HyperCasualButton::StopAnimations() {
    KillTweens();
    if (!shakeTweenId.empty()) engine::Tweens::Kill(shakeTweenId);
    StopRoutine(holdToClick);
    holdToClick = {};
}

float HyperCasualButton::HoldWait(int n) {
    // Linear between the ends: n = 4 waits 0.125 s. From n = 8 on, the clamp holds the wait at
    // 0.05 s.
    return MathExtensions::Clamp(MathExtensions::Remap(n, 0, 8, 0.2f, 0.05f), 0.05f, 0.2f);
}

void HyperCasualButton::StartHoldToClick() {
    if (!holdToClickEnabled || !CanHoldToClick()) return;
    StopRoutine(holdToClick);
    holdToClick = StartRoutine(HoldToClick(), "hold to click of '" + Name() + "'");
}

void HyperCasualButton::StopHoldToClick() {
    if (!holdToClickEnabled) return;
    StopRoutine(holdToClick);
    holdToClick = {};
}

// Clicks through the same PointerUp as a real release: the first after 0.3 s, the second 0.2 s
// later, the third about 0.18 s after that. The conditions are checked before each click, so
// leaving the button, dragging or losing interactivity ends the loop without one more.
engine::Routine HyperCasualButton::HoldToClick() {
    co_await engine::WaitForSecondsRealtime{FirstHoldWait};
    for (int n = 0;; ++n) {
        if (!IsHovered() || IsDragged() || !isInteractive) co_return;
        PointerUp();
        co_await engine::WaitForSecondsRealtime{HoldWait(n)};
    }
}

void HyperCasualButton::VisitFields(engine::FieldVisitor& v) {
    BaseButton::VisitFields(v);
    engine::Field(v, "baseRect", baseRect);
    engine::Field(v, "scale", scale);
    engine::Field(v, "images", images);
    engine::Field(v, "pressedColor", pressedColor);
    engine::Field(v, "inactiveColor", inactiveColor);
    engine::Field(v, "text", text);
    engine::Field(v, "isShakeEnabled", shakeEnabled);
    engine::Field(v, "isHoldToClickEnabled", holdToClickEnabled);
}

ENGINE_REGISTER_TYPE(HyperCasualButton, "HyperCasualButton", "BaseButton")

/*
 * Drives a label, an icon and a particle effect, each of which may be unset. Amounts reach the
 * label through ShowNumber, either at once or step by step from the CountUp routine, whose handle
 * textAnimation marks a running count-up. Popup tweens carry the view's instance id, so that the
 * next popup or OnDestroy can kill them.
 */
#include "game/GameScripts/Currency/CurrencyView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

namespace {

constexpr float PopupDuration = 0.2f;
constexpr float PopupScale = 1.35f;

}  // namespace

void CurrencyView::SetIcon(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

void CurrencyView::ShowIcon() {
    if (icon) icon->SetEnabled(true);
}

void CurrencyView::HideIcon() {
    if (icon) icon->SetEnabled(false);
}

void CurrencyView::SetText(const std::string& text) {
    if (textField) textField->SetText(text);
}

void CurrencyView::SetText(std::uint64_t amount) {
    currentAmount = amount;
    ShowNumber(amount);
}

// Leaves currentAmount alone, so the passing values of a count-up are never taken for the amount
// the view was given.
void CurrencyView::ShowNumber(std::uint64_t amount) { SetText(TextExtensions::GetNumberWithAbbreviation(amount)); }

void CurrencyView::SetTextAnimated(std::uint64_t amount) { SetText(amount, AnimationTime, nullptr); }

bool CurrencyView::IsLabelShown() const { return textField && textField->IsActiveAndEnabled(); }

void CurrencyView::SetText(std::uint64_t value, float duration, std::function<void()> onComplete) {
    // Two count-ups would write to the same label in turn, so the earlier one ends first. Its
    // callback is then never called.
    StopTextAnimation();
    if (!GetGameObject().ActiveInHierarchy() || !IsLabelShown()) {
        // What the count-up's first step would do; no routine runs on an inactive object.
        SetText(value);
        if (onComplete) onComplete();
        return;
    }
    // The routine's first step reads currentAmount before it changes below, so it counts from what was shown.
    textAnimation = StartRoutine(CountUp(value, duration, std::move(onComplete)), "count-up of '" + Name() + "'");
    currentAmount = value;
}

engine::Routine CurrencyView::CountUp(std::uint64_t value, float duration, std::function<void()> onComplete) {
    const std::uint64_t start = currentAmount;
    if (duration < 0) duration = AnimationTime;
    float elapsed = 0;
    // The time is tested before the frame's share is added, so the last pass runs past the
    // duration and shows the exact end of the range. From 100 to 200 over 0.5 s with frames of 0.2
    // s, the label shows 140, 180 and 200.
    while (elapsed <= duration) {
        // A label hidden midway gets the final amount at once, and the callback follows without
        // waiting for the rest of the duration.
        if (!IsLabelShown()) {
            SetText(value);
            break;
        }
        elapsed += engine::Time::UnscaledDeltaTime();
        // A count-up of no time ends on the value instead of dividing by zero.
        const float t = duration > 0 ? engine::Math::Clamp01(elapsed / duration) : 1.0f;
        const float startF = static_cast<float>(start);
        // Nearest whole number, halves to the even neighbour (the default rounding mode).
        const float shown = std::nearbyint(startF + (static_cast<float>(value) - startF) * t);
        ShowNumber(shown <= 0 ? 0 : static_cast<std::uint64_t>(shown));
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, so the callback sees IsCountingUp as false and can start
    // another count-up without stopping this routine.
    textAnimation = {};
    if (onComplete) onComplete();
}

void CurrencyView::StopTextAnimation() {
    if (!textAnimation) return;
    StopRoutine(textAnimation);
    textAnimation = {};
}

void CurrencyView::PlayPopupAnimation() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // A popup still running would scale the same icon as the new one, so it is killed first.
    engine::Tweens::Kill(GetInstanceID());
    if (icon) TweenExtensions::PopupAnimation(icon->GetTransform(), PopupDuration, PopupScale).SetId(GetInstanceID());
    if (effect) effect->Play();
}

void CurrencyView::OnDestroy() { engine::Tweens::Kill(GetInstanceID()); }

void CurrencyView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "textField", textField);
    engine::Field(v, "icon", icon);
    engine::Field(v, "effect", effect);
    engine::Field(v, "AnimationTime", AnimationTime);
}

ENGINE_REGISTER_TYPE(CurrencyView, "CurrencyView", "Behaviour")

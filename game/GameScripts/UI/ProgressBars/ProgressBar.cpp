/*
 * Shows a value as a bar, either by moving one anchor of a sliced image or by setting a filled
 * image's fill amount. TryInitialize does the one-time setup, and the drawing and pop methods call
 * it first, so a bar can be driven before its Awake. Animated fills tween from the stored value
 * and pass each step to UpdateFillNow, which keeps that value current. The fill and its parent
 * area have separate tween ids, so a new fill run and a new pop each replace only their own
 * predecessor.
 */
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

namespace {

constexpr float SmallValue = 0.07f;
constexpr float SmallestHeightScale = 0.5f;
constexpr float PopScale = 1.01f;
constexpr float PopUpTime = 0.1f;
constexpr float PopSettleTime = 0.2f;

}  // namespace

// Without a fill the bar stays uninitialised, so a later call tries again and logs the warning
// again.
void ProgressBar::TryInitialize() {
    if (isInitialized) return;
    if (!fill) {
        engine::Log::Warning("The progress bar '{}' has no fill.", Name());
        return;
    }
    isInitialized = true;
    fillRect = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(&fill->GetTransform()));
    fillArea = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(fill->GetTransform().Parent()));
    // Taken once, before a pop can tint the fill; PopAnimation settles back to this colour, not to
    // whatever the fill shows when it starts.
    initialColor = fill->GetColor();
    // Instance ids double as tween ids, so Kill reaches this bar's own tweens without keeping
    // handles to them.
    fillTweenId = fill->GetInstanceID();
    fillAreaTweenId = fillArea ? fillArea->GetInstanceID() : 0;
    if (!fillRect) return;
    if (type == Type::Filled) {
        fill->SetType(engine::Image::Type::Filled);
        fillRect->SetAnchorMin(engine::Vector2(0, 0));
        fillRect->SetAnchorMax(engine::Vector2(1, 1));
        fill->SetFillOrigin(direction == Direction::RightToLeft ? 1 : 0);
    } else {
        fill->SetType(engine::Image::Type::Sliced);
        // Pins the edge the fill grows from: the right one for RightToLeft, the left one
        // otherwise. UpdateFillNow then moves only the opposite anchor.
        if (direction == Direction::RightToLeft)
            fillRect->SetAnchorMax(engine::Vector2(1, fillRect->AnchorMax().y));
        else
            fillRect->SetAnchorMin(engine::Vector2(0, fillRect->AnchorMin().y));
    }
}

void ProgressBar::UpdateFillNow(float value) {
    TryInitialize();
    // Stored before the early return, so NormalizedValue reports the new value even when there is
    // no fill to draw it.
    normalizedValue = value;
    if (!isInitialized || !fillRect) return;
    if (type == Type::Filled) {
        fill->SetFillAmount(value);
        return;
    }
    // A value of 0.25 puts the left anchor at 0.75 for RightToLeft, or the right anchor at 0.25
    // for LeftToRight; both cover a quarter of the area.
    if (direction == Direction::RightToLeft)
        fillRect->SetAnchorMin(engine::Vector2(1 - value, fillRect->AnchorMin().y));
    else
        fillRect->SetAnchorMax(engine::Vector2(value, fillRect->AnchorMax().y));
    FixScale(value);
}

void ProgressBar::FixScale(float value) {
    if (!fixSmallValueScale) return;
    engine::Vector3 scale = fillRect->LocalScale();
    if (value <= SmallValue) {
        scale.y = MathExtensions::Remap(value, 0.0f, SmallValue, SmallestHeightScale, 1.0f);
        fillRect->SetLocalScale(scale);
    } else if (scale.y != 1) {
        // Above SmallValue the height must return to 1, or a bar that was squashed earlier would
        // stay squashed. The check skips the write when the height is already full.
        scale.y = 1;
        fillRect->SetLocalScale(scale);
    }
}

// The run starts from normalizedValue, which each tick updates, so interrupting a run continues
// from the value reached and does not jump.
void ProgressBar::UpdateFillAnimated(float value) {
    PopAnimation();
    engine::Tweens::Kill(fillTweenId);
    engine::Ref<ProgressBar> self(this);
    engine::Tweens::Float(normalizedValue, value, fillDuration,
                          [self](float v) {
                              // The tween may outlive the bar, so the callback holds a Ref and
                              // checks it on each tick.
                              if (self) self->UpdateFillNow(v);
                          })
        .SetId(fillTweenId)
        .SetUpdate(true);
}

void ProgressBar::PopAnimation() {
    TryInitialize();
    if (!isInitialized) return;
    engine::Tweens::Kill(fillAreaTweenId);
    // Each colour change is joined to the scale step before it: 0.1 to swell and flash, then 0.2
    // to settle, 0.3 in all. The end targets are fixed, so repeated pops do not build up scale or
    // tint.
    engine::Sequence pop = engine::Tweens::NewSequence().SetId(fillAreaTweenId).SetUpdate(true);
    if (fillArea) pop.Append(engine::Tweens::DoScale(*fillArea, PopScale, PopUpTime));
    pop.Join(engine::UITweens::DoColor(*fill, highlightColor, PopUpTime));
    if (fillArea) pop.Append(engine::Tweens::DoScale(*fillArea, 1.0f, PopSettleTime));
    pop.Join(engine::UITweens::DoColor(*fill, initialColor, PopSettleTime));
}

void ProgressBar::ShowProgressBarNow() {
    // Stops a running fill where it is; normalizedValue keeps the last value drawn, not the run's
    // target.
    engine::Tweens::Kill(fillTweenId);
    GetGameObject().SetActive(true);
}

void ProgressBar::HideProgressBarNow() {
    engine::Tweens::Kill(fillTweenId);
    GetGameObject().SetActive(false);
}

void ProgressBar::SetType(Type value) {
    // Stored before TryInitialize, so a bar initialised by this very call already uses the new
    // type.
    type = value;
    TryInitialize();
}

void ProgressBar::SetDirection(Direction value) {
    direction = value;
    TryInitialize();
}

std::string ProgressBar::Text() const { return text ? text->Text() : std::string(); }

void ProgressBar::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void ProgressBar::OnDestroy() {
    // The tween ids are assigned only on initialisation, so before that there is nothing of this
    // bar's to kill.
    if (!isInitialized) return;
    engine::Tweens::Kill(fillTweenId);
    engine::Tweens::Kill(fillAreaTweenId);
}

void ProgressBar::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "fill", fill);
    engine::Field(v, "fillDuration", fillDuration);
    engine::Field(v, "highlightColor", highlightColor);
    engine::Field(v, "text", text);
    engine::Field(v, "barType", type);  // "type" names the component in documents
    engine::Field(v, "direction", direction);
    engine::Field(v, "fixSmallValueScale", fixSmallValueScale);
}

ENGINE_REGISTER_TYPE(ProgressBar, "ProgressBar", "Behaviour")

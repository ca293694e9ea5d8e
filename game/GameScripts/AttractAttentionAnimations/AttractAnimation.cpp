/*
 * Holds the state and the helpers that the attention animations share. A derived start or stop
 * calls Begin to set the flag and clear the old tweens, then builds new ones under the same id,
 * directly or through Flash and FadeOut.
 */
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

void AttractAnimation::TryInitialize() {
    if (!isInitialized) OnInitialize();
}

void AttractAnimation::OnInitialize() {
    // Set before an override goes on with its own set-up, so a start or stop triggered during that
    // set-up does not initialize again.
    isInitialized = true;
    tweenId = GetInstanceID();
}

void AttractAnimation::StartAnimation() {
    TryInitialize();
    isPlaying = true;
}

void AttractAnimation::StopAnimation() {
    TryInitialize();
    isPlaying = false;
}

void AttractAnimation::Begin(bool playing) {
    if (playing) {
        // The qualified calls bypass virtual dispatch; a plain call would enter the override,
        // which calls Begin again without end.
        AttractAnimation::StartAnimation();
    } else {
        AttractAnimation::StopAnimation();
    }
    // Comes after the calls above because tweenId is 0 until they have initialized the animation.
    engine::Tweens::Kill(tweenId);
}

AttractAnimation::Fade AttractAnimation::FadeOf(engine::Graphic& graphic) {
    // Captures the graphic by reference, so the Fade must not be kept beyond the graphic's life.
    // Flash and FadeOut call it at once and do not store it.
    return [&graphic](float alpha, float seconds) { return engine::UITweens::DoFade(graphic, alpha, seconds); };
}

AttractAnimation::Fade AttractAnimation::FadeOf(engine::CanvasGroup& group) {
    return [&group](float alpha, float seconds) { return engine::UITweens::DoFade(group, alpha, seconds); };
}

void AttractAnimation::Flash(const Fade& fade, std::function<void()> done) {
    // Activating the flashed object may have started the animation already (autoPlay): one flash runs.
    engine::Tweens::Kill(tweenId);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(fade(1, duration * 0.2f))
        .Append(fade(0, duration * 0.8f))
        .OnComplete(std::move(done));
}

void AttractAnimation::FadeOut(const Fade& fade, float seconds, std::function<void()> done) {
    fade(0, seconds).SetId(tweenId).OnComplete(std::move(done));
}

void AttractAnimation::OnEnable() {
    if (autoPlay) StartAnimation();
}

// Without autoPlay, disabling leaves the flag and the tweens as they are.
void AttractAnimation::OnDisable() {
    if (autoPlay) StopAnimation();
}

// The tweens act on objects that may go with this one, so they are ended here.
void AttractAnimation::OnDestroy() { engine::Tweens::Kill(tweenId); }

void AttractAnimation::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "delay", delay);
    engine::Field(v, "duration", duration);
    engine::Field(v, "autoPlay", autoPlay);
}

ENGINE_REGISTER_TYPE(AttractAnimation, "AttractAnimation", "Behaviour")

/*
 * Composes short scale and colour effects out of tweens played one after another, and supplies the
 * colour and alpha tweens for images and sprites. The scale effects differ in where the peak falls
 * and which scale they end on; the delayed ones start from DelayedSequence. BlinkColor is built
 * from the image form of DoColor. The colour tweens work through a getter and setter pair that the
 * tween calls while it runs.
 */
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Ease;
using engine::Sequence;
using engine::Tweens;
using engine::Vector3;

namespace {

// The delay is a first step of the sequence, so whatever is appended starts after it and the total
// time grows by it. Zero or a negative delay adds no step.
Sequence DelayedSequence(float delay) {
    Sequence sequence = Tweens::NewSequence();
    if (delay > 0) sequence.AppendInterval(delay);
    return sequence;
}

Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

Sequence TweenExtensions::Popup(engine::Transform& transform, float scaleMultiplier, float duration) {
    // Read once, before any tween runs, as the scale to return to. The transform should therefore
    // be at its resting scale at the call, not in the middle of another pop.
    Vector3 start = transform.LocalScale();
    return Tweens::NewSequence()
        .Append(Tweens::DoScale(transform, start * scaleMultiplier, duration / 3.0f).SetEase(Ease::OutSine))
        .Append(Tweens::DoScale(transform, start, (duration + duration) / 3.0f).SetEase(Ease::InSine));
}

Sequence TweenExtensions::AppearAnimation(engine::Transform& transform, float duration, float maxScale, float delay) {
    // No starting scale is set: the growth begins from the scale the transform has when the tween
    // starts, so a caller wanting it to grow from nothing sets zero first.
    return DelayedSequence(delay)
        .Append(Tweens::DoScale(transform, Uniform(maxScale), duration / 2.0f).SetEase(Ease::OutSine))
        .Append(Tweens::DoScale(transform, Vector3::One, duration / 2.0f).SetEase(Ease::OutSine));
}

Sequence TweenExtensions::PopupAnimation(engine::Transform& transform, float duration, float maxScale, float delay) {
    // With duration 0.6 and delay 0.1 the peak comes at 0.3 and the end at 0.7.
    return DelayedSequence(delay)
        .Append(Tweens::DoScale(transform, Uniform(maxScale), duration / 3.0f).SetEase(Ease::OutSine))
        .Append(Tweens::DoScale(transform, Vector3::One, (duration + duration) / 3.0f).SetEase(Ease::OutSine));
}

Sequence TweenExtensions::PopupGeneric(engine::Transform& transform, float duration, float maxScale, float minScale,
                                       float delay, float extremumShare) {
    // The two parts add up to duration: 0.8 with a share of 0.25 gives 0.2 up and 0.6 down. A
    // share outside 0 to 1 would make one part negative.
    return DelayedSequence(delay)
        .Append(Tweens::DoScale(transform, Uniform(maxScale), duration * extremumShare).SetEase(Ease::OutSine))
        .Append(Tweens::DoScale(transform, Uniform(minScale), (1.0f - extremumShare) * duration).SetEase(Ease::OutSine));
}

Sequence TweenExtensions::BlinkColor(engine::Image& image, const engine::Color& blinkColor, float duration,
                                     std::optional<engine::Color> finalColor) {
    // Taken before the first tween changes the image, so the default end is the colour from before
    // this blink.
    engine::Color end = finalColor.value_or(image.GetColor());
    return Tweens::NewSequence()
        .Append(DoColor(image, blinkColor, duration / 3.0f).SetEase(Ease::OutSine))
        .Append(DoColor(image, end, (duration + duration) / 3.0f).SetEase(Ease::InSine));
}

engine::Tween TweenExtensions::DoColor(engine::Image& image, const engine::Color& color, float duration) {
    // Both lambdas hold their own copy of the Ref, because the tween calls them after this
    // function has returned.
    engine::Ref<engine::Image> target(&image);
    return Tweens::To<engine::Color>([target] { return target->GetColor(); },
                                     [target](const engine::Color& c) { target->SetColor(c); }, color, duration)
        .SetTarget(&image);
}

engine::Tween TweenExtensions::DoFade(engine::Image& image, float alpha, float duration) {
    engine::Ref<engine::Image> target(&image);
    return Tweens::To<float>([target] { return target->GetColor().a; },
                             [target](const float& a) {
                                 // The colour is read afresh at each step and only its alpha
                                 // replaced, so red, green and blue changes made meanwhile by
                                 // other code survive.
                                 engine::Color c = target->GetColor();
                                 c.a = a;
                                 target->SetColor(c);
                             },
                             alpha, duration)
        .SetTarget(&image);
}

engine::Tween TweenExtensions::DoColor(engine::SpriteRenderer& sprite, const engine::Color& color, float duration) {
    engine::Ref<engine::SpriteRenderer> target(&sprite);
    return Tweens::To<engine::Color>([target] { return target->Color(); },
                                     [target](const engine::Color& c) { target->SetColor(c); }, color, duration)
        .SetTarget(&sprite);
}

engine::Tween TweenExtensions::DoFade(engine::SpriteRenderer& sprite, float alpha, float duration) {
    engine::Ref<engine::SpriteRenderer> target(&sprite);
    return Tweens::To<float>([target] { return target->Color().a; },
                             [target](const float& a) {
                                 // As with images, only alpha is written over the current colour.
                                 // A DoColor running on the same sprite writes alpha as well, so
                                 // the later write in a frame wins.
                                 engine::Color c = target->Color();
                                 c.a = a;
                                 target->SetColor(c);
                             },
                             alpha, duration)
        .SetTarget(&sprite);
}

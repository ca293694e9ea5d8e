#pragma once
// Ready-made pop and blink sequences, and the colour tweens of UI images and sprites. Each sequence plays at
// once; nothing already running on the target is killed first, so a caller that repeats an effect kills its
// earlier sequence itself.
#include <optional>

#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

class TweenExtensions {
public:
    // Up to the scale at the call times multiplier in a third of the time (out-sine), back in the rest (in-sine).
    static engine::Sequence Popup(engine::Transform& transform, float scaleMultiplier, float duration);
    // After the delay (when positive): to the uniform maximum in half the time, then to 1 (both out-sine).
    static engine::Sequence AppearAnimation(engine::Transform& transform, float duration, float maxScale,
                                            float delay = 0.0f);
    // The same with the peak at a third of the time.
    static engine::Sequence PopupAnimation(engine::Transform& transform, float duration, float maxScale,
                                           float delay = 0.0f);
    // The peak at extremumShare (0 to 1) of the time, then to the uniform minimum scale.
    static engine::Sequence PopupGeneric(engine::Transform& transform, float duration, float maxScale, float minScale,
                                         float delay, float extremumShare);
    // To the blink colour in a third of the time (out-sine), then to the final colour (in-sine): by default the
    // colour the image had at the call.
    static engine::Sequence BlinkColor(engine::Image& image, const engine::Color& blinkColor, float duration,
                                       std::optional<engine::Color> finalColor = std::nullopt);

    // Colour and alpha tweens of images and sprites, with the graphic as target.
    static engine::Tween DoColor(engine::Image& image, const engine::Color& color, float duration);
    static engine::Tween DoFade(engine::Image& image, float alpha, float duration);
    static engine::Tween DoColor(engine::SpriteRenderer& sprite, const engine::Color& color, float duration);
    static engine::Tween DoFade(engine::SpriteRenderer& sprite, float alpha, float duration);
};

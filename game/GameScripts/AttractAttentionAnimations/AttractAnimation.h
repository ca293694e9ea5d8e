#pragma once
// The base of the small animations that draw the eye to a widget. With autoPlay the animation starts when the
// object is enabled and stops when it is disabled. Every tween of one animation carries one id, so each start
// or stop first ends what runs; a start during a running animation begins it again from the current state.
// Tweens run on scaled time.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

class AttractAnimation : public engine::Behaviour {
public:
    // Initializes once, when not yet initialized.
    void TryInitialize();
    virtual void StartAnimation();
    virtual void StopAnimation();
    bool IsPlaying() const { return isPlaying; }
    float Duration() const { return duration; }

    void Awake() override { TryInitialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    AttractAnimation() = default;
    virtual void OnInitialize();
    // How every start and stop begins: initialized, IsPlaying set, the running tweens ended.
    void Begin(bool playing);
    std::int32_t TweenId() const { return tweenId; }

    // A fade of the flashed alpha to a value over seconds.
    using Fade = std::function<engine::Tween(float alpha, float seconds)>;
    static Fade FadeOf(engine::Graphic& graphic);
    static Fade FadeOf(engine::CanvasGroup& group);
    // Up to full alpha in a fifth of the duration and down again in the rest, then done.
    void Flash(const Fade& fade, std::function<void()> done);
    // Down to alpha 0 over the seconds, then done.
    void FadeOut(const Fade& fade, float seconds, std::function<void()> done);

    float delay = 0;
    float duration = 1;
    bool autoPlay = true;

private:
    std::int32_t tweenId = 0;
    bool isInitialized = false;
    bool isPlaying = false;
};

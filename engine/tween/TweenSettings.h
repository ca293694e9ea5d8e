#pragma once
// What every tween handle offers: the fluent settings, the callbacks and the queries. A handle is a small
// value that names its tween; once the tween has ended (completed or killed, or its world reset) every call
// does nothing and every query reads as ended.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class AnimationCurve;
class Object;
class TweenCore;

template <class Self>
class TweenSettings {
public:
    // The default is out-quad for tweens and linear for a sequence's own timeline.
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    // A keyframed curve over the loop's share of time, 0 to 1.
    Self SetEase(const AnimationCurve& curve) const;
    Self SetEase(std::function<float(float)> curve) const;
    Self SetDelay(float seconds) const;
    // -1 (or any negative count) loops without end; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: the tween runs on unscaled time and goes on while the time scale is 0.
    Self SetUpdate(bool ignoreTimeScale) const;
    Self SetId(const TweenId& id) const;
    // The object that KillTarget finds the tween by; when it is destroyed the tween ends silently.
    Self SetTarget(const Object* target) const;
    // The end is taken as an offset from the start value captured when the tween starts.
    Self SetRelative(bool relative = true) const;
    // Kept for callers that ask for recycling; tweens are not pooled.
    Self SetRecyclable(bool recyclable = true) const;

    Self OnStart(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnStepComplete(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;

    Self Pause() const;
    Self Play() const;
    // Ends the tween where it is, without completing it and without callbacks; safe from its own callbacks.
    void Kill() const;

    bool IsActive() const;
    // Active and not paused (a tween in a sequence plays while its sequence does).
    bool IsPlaying() const;
    // One loop, or all loops (infinity for endless ones); without the delay. 0 once ended.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    TweenId Id() const;

    friend bool operator==(const TweenSettings& a, const TweenSettings& b) {
        return a.slot == b.slot && a.serial == b.serial;
    }

protected:
    TweenSettings() = default;
    TweenSettings(std::uint32_t slot, std::uint64_t serial) : slot(slot), serial(serial) {}
    explicit TweenSettings(const TweenCore& core);

    TweenCore* Core() const;
    Self Me() const { return static_cast<const Self&>(*this); }

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

}  // namespace engine

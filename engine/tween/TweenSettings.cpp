/*
 * Carries out the chained settings and the queries that Tween and Sequence handles share. A handle
 * keeps just a slot and a serial, and looks its core up through the TweenManager on each call that
 * needs it. Once the tween has ended the lookup gives null: setters then change nothing, and
 * queries answer zero, false or an unset id. Setters return the handle either way, so a chain
 * never has to test it.
 */
#include "engine/tween/TweenSettings.h"

#include <limits>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
template <class Self>
TweenSettings<Self>::TweenSettings(const TweenCore& core) : slot(core.slot), serial(core.serial) {}

template <class Self>
TweenCore* TweenSettings<Self>::Core() const {
    // The manager hands out serials from 1, so 0 names no tween and needs no lookup.
    if (serial == 0) return nullptr;
    auto* manager = World::Get().FindModule<TweenManager>();
    return manager ? manager->Find(slot, serial) : nullptr;
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease) const {
    return SetEase(ease, Easing::DefaultOvershoot, Easing::DefaultPeriod);
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    return SetEase(ease, overshootOrAmplitude, Easing::DefaultPeriod);
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease, float amplitude, float period) const {
    if (TweenCore* core = Core()) {
        // A number cast to Ease may lie outside the enum; it falls back to the default, as Unset
        // does below.
        core->ease = EnumTraits<Ease>::IsValid(static_cast<std::int64_t>(ease)) ? ease : Easing::DefaultEase;
        if (core->ease == Ease::Unset) core->ease = Easing::DefaultEase;
        core->overshoot = amplitude;
        core->period = period;
        // EaseAt prefers a curve whenever one is set, so an old one would hide the ease chosen
        // here.
        core->easeCurve = nullptr;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetEase(const AnimationCurve& curve) const {
    // The closure holds its own copy, so the caller's curve object may go away while the tween
    // runs.
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}

template <class Self>
Self TweenSettings<Self>::SetEase(std::function<float(float)> curve) const {
    if (TweenCore* core = Core()) {
        // An empty function becomes null rather than a stored closure, which returns EaseAt to the
        // ease set earlier.
        core->easeCurve = curve ? std::make_shared<const std::function<float(float)>>(std::move(curve)) : nullptr;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetDelay(float seconds) const {
    // Negative values and NaN both fail the comparison and give no delay.
    if (TweenCore* core = Core()) core->delay = seconds > 0 ? seconds : 0;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetLoops(int loops, LoopType type) const {
    if (TweenCore* core = Core()) {
        // Every negative count becomes -1, the endless mark, and 0 becomes a single loop: -5 gives
        // -1, 0 gives 1, 3 stays 3.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = type;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetUpdate(bool ignoreTimeScale) const {
    // The manager reads this flag for top-level tweens only; its step skips those held by a
    // sequence.
    if (TweenCore* core = Core()) core->ignoreTimeScale = ignoreTimeScale;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetId(const TweenId& id) const {
    // Goes through the manager because its lists by id must change along with the field. The
    // module needs no null test: Core() just found the tween through it.
    if (TweenCore* core = Core()) World::Get().FindModule<TweenManager>()->SetId(*core, id);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetTarget(const Object* target) const {
    if (TweenCore* core = Core()) core->SetTarget(target);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetRelative(bool relative) const {
    if (TweenCore* core = Core()) core->relative = relative;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetRecyclable(bool) const {
    // The argument is ignored; the call only keeps a chain going.
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnStart(std::function<void()> callback) const {
    // Share turns an empty function into null, so passing one removes the callback.
    if (TweenCore* core = Core()) core->onStart = TweenCore::Share(std::move(callback));
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnUpdate(std::function<void()> callback) const {
    if (TweenCore* core = Core()) core->onUpdate = TweenCore::Share(std::move(callback));
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnStepComplete(std::function<void()> callback) const {
    if (TweenCore* core = Core()) core->onStepComplete = TweenCore::Share(std::move(callback));
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnComplete(std::function<void()> callback) const {
    if (TweenCore* core = Core()) core->onComplete = TweenCore::Share(std::move(callback));
    return Me();
}

template <class Self>
Self TweenSettings<Self>::Pause() const {
    // Advance returns before it counts anything while this is false, so a pause holds the delay
    // still as well.
    if (TweenCore* core = Core()) core->playing = false;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::Play() const {
    if (TweenCore* core = Core()) core->playing = true;
    return Me();
}

template <class Self>
void TweenSettings<Self>::Kill() const {
    if (TweenCore* core = Core()) core->MarkKilled();
}

template <class Self>
bool TweenSettings<Self>::IsActive() const {
    return Core() != nullptr;
}

template <class Self>
bool TweenSettings<Self>::IsPlaying() const {
    TweenCore* core = Core();
    // Asks the root, since a tween inside a sequence moves only when the sequence steps it.
    return core && core->Root().playing;
}

template <class Self>
float TweenSettings<Self>::Duration(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core) return 0;
    if (!includeLoops) return core->duration;
    if (core->Endless()) return std::numeric_limits<float>::infinity();
    // The delay is left out: 2 seconds with 3 loops gives 6, whatever the delay.
    return core->duration * static_cast<float>(core->loops);
}

template <class Self>
float TweenSettings<Self>::Elapsed(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core) return 0;
    if (includeLoops || core->duration <= 0) return static_cast<float>(core->Position());
    // Position runs on across loops, so the finished ones are taken off: at position 5 with a
    // duration of 2, two loops are done and 1 is left. Subtracting in double keeps precision after
    // many loops.
    return static_cast<float>(core->Position() - static_cast<double>(core->duration) * core->CompletedLoops());
}

template <class Self>
int TweenSettings<Self>::CompletedLoops() const {
    TweenCore* core = Core();
    return core ? core->CompletedLoops() : 0;
}

template <class Self>
TweenId TweenSettings<Self>::Id() const {
    TweenCore* core = Core();
    return core ? core->Id() : TweenId();
}

// The member templates are defined in this source file, so other files can link only against the
// handle types instantiated here.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

}  // namespace engine

#pragma once
// The state of one running tween or sequence, owned by the TweenManager and reached by game code through
// Tween and Sequence handles. Positions are seconds after the delay; a loop is `duration` long.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/events/Exceptions.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class TweenCore {
public:
    // Shared, so that a callback that replaces itself while it runs stays alive to its end.
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback Share(std::function<void()> callback) {
        if (!callback) return nullptr;
        return std::make_shared<const std::function<void()>>(std::move(callback));
    }
    // Shared, as the callbacks are: half the size of a closure in the tween, and a step tests one pointer.
    using EaseCurve = std::shared_ptr<const std::function<float(float)>>;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }
    // What the tween animates, for error messages.
    virtual const char* KindName() const { return "tween"; }

    // The fields come in two groups: first what every frame step reads, then what only starting, building,
    // lookups and errors read, so that a step over thousands of tweens touches as little memory as it can.

    // --- state, and the settings every step reads (settings are set before the tween starts) ---
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool ignoreTimeScale = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::DefaultEase;
    int loops = 1;  // -1: endless
    float delay = 0;
    float duration = 0;
    float overshoot = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    TweenCore* parent = nullptr;  // the sequence that holds this tween
    EaseCurve easeCurve;
    Callback onUpdate;

private:
    double position = 0;
    float delayElapsed = 0;
    int currentLoop = 0;
    bool delayDone = false;
    bool loopEnded = false;  // the position stands exactly at the end of the current loop

protected:
    std::shared_ptr<ObjectLife> targetLife;

public:
    // --- settings and state read only when starting, building, looking up or reporting ---
    bool relative = false;
    Callback onStart, onStepComplete, onComplete;
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    // Set through the manager, which finds the running tweens by id.
    const TweenId& Id() const { return id; }

    void SetTarget(const Object* target);
    bool HasTarget(const ObjectLife* life) const { return targetLife.get() == life && life; }
    // Tweens without a target never lose it.
    bool TargetAlive() const { return !targetLife || targetLife->object; }

    // Counts the tweens that ended or joined a sequence, in every world: the manager sorts its list of running
    // tweens out only after a step during which the count moved.
    static std::uint64_t Departures() { return departures; }

    // A top-level tween's frame step: the delay first, then the timeline.
    void Advance(float deltaTime) {
        if (killed || !playing) return;
        double step = deltaTime;
        if (!delayDone) {
            delayElapsed += deltaTime;
            if (delayElapsed < delay - EndTolerance) return;
            step = std::max(0.0, static_cast<double>(delayElapsed) - delay);
            delayElapsed = delay;
            delayDone = true;
        }
        Goto(position + step, false);
    }
    // Moves to a position on the timeline (after the delay), running loops, callbacks and completion on
    // the way. Silent moves (a sequence rewinding its items) run no callbacks.
    void Goto(double target, bool silent) {
        // Most steps of a running tween stay inside the loop in progress, short of the end: they only show it.
        const double loopStart = static_cast<double>(currentLoop) * duration;
        if (started && !killed && duration > 0 && target > loopStart && target < loopStart + duration &&
            (loops < 0 || target < static_cast<double>(duration) * loops - EndTolerance) && TargetAlive()) {
            loopEnded = false;
            if (Show(target, target - loopStart, silent)) completed = false;
            return;
        }
        GotoAnywhere(target, silent);
    }
    // Forgets that the tween ran, so that it starts again and captures its start values anew.
    virtual void ResetForReplay();
    // Ends the tween and the sequence that holds it, without completing and without callbacks.
    void EndSilently();
    // Marks the tween (and what a sequence holds) as ended.
    virtual void MarkKilled();

    double Position() const { return position; }
    float DelayElapsed() const { return delayElapsed; }
    int CompletedLoops() const { return completed ? loops : currentLoop + (loopEnded ? 1 : 0); }
    bool Endless() const { return loops < 0; }
    // Delay plus every loop; an endless tween counts one loop.
    double Span() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
    TweenCore& Root();
    bool HasAncestor(const TweenCore& other) const;
    std::string Describe() const;

    // Runs a callback of game code; an error is logged and ends only that callback.
    void Fire(const Callback& callback, const char* name, bool silent) {
        if (callback && !silent) FireGuarded(callback, name);
    }
    // The share of the loop at a time within it, by the tween's ease or curve.
    float EaseAt(double timeInLoop) const {
        if (!easeCurve) return Easing::Evaluate(ease, static_cast<float>(timeInLoop), duration, overshoot, period);
        return EaseByCurve(timeInLoop);
    }

protected:
    // Called once when the tween starts: capture start values. False ends the tween.
    virtual bool Capture() { return true; }
    // Shows the loop at a time within it (already turned back for the odd loops of a yoyo).
    virtual void Render(int loop, double timeInLoop, bool silent) = 0;
    // A new loop begins (restart, yoyo turn or incremental continuation).
    virtual void BeginLoop(int /*loop*/) {}
    // Runs game code of the tween (a getter, a setter, an ease curve): an error is logged with what ran and on
    // which tween, and ends the tween. Returns whether the code finished.
    template <class F>
    bool RunOrEnd(const char* what, F&& f) {
        if (CallGuarded([this, what] { return Place(what); }, f)) return true;
        EndSilently();
        return false;
    }
    static void NoteDeparture() { ++departures; }

private:
    // "<what> of a <tween>", for the log.
    std::string Place(const char* what) const;
    // Frame times add up with rounding errors: a tween this close to its end (or to the end of its delay) is
    // there, rather than taking one more frame.
    static constexpr double EndTolerance = 1e-5;

    void GotoAnywhere(double target, bool silent);
    // Shows the current loop at a time within it, moves there and calls OnUpdate; false once the tween ended.
    bool Show(double target, double timeInLoop, bool silent) {
        RenderLoop(currentLoop, timeInLoop, silent);
        if (killed) return false;
        position = target;
        Fire(onUpdate, "OnUpdate", silent);
        return !killed;
    }
    void RenderLoop(int loop, double timeInLoop, bool silent) {
        if (loopType == LoopType::Yoyo && loop % 2 == 1) timeInLoop = duration - timeInLoop;
        Render(loop, timeInLoop, silent);
    }
    void FireGuarded(const Callback& callback, const char* name);
    float EaseByCurve(double timeInLoop) const;
    void GotoInstant(bool silent);
    void Complete(bool silent);

    friend class TweenManager;
    TweenId id;
    static constexpr std::uint32_t NotIndexed = ~std::uint32_t{0};
    std::uint32_t idIndex = NotIndexed;  // the tween's place among the manager's running tweens of its id

    inline static std::uint64_t departures = 0;
};

}  // namespace engine

#pragma once
// The state of one running tween or sequence, owned by the TweenManager and reached by game code through
// Tween and Sequence handles. Positions are seconds after the delay; a loop is `duration` long.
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
    using EaseCurve = std::function<float(float)>;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }
    // What the tween animates, for error messages.
    virtual const char* KindName() const { return "tween"; }

    // --- settings, set before the tween starts ---
    TweenId id;
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::DefaultEase;
    float overshoot = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    EaseCurve easeCurve;
    bool ignoreTimeScale = false;
    bool relative = false;
    Callback onStart, onUpdate, onStepComplete, onComplete;

    void SetTarget(const Object* target);
    bool HasTarget(const ObjectLife* life) const { return targetLife.get() == life && life; }
    // Tweens without a target never lose it.
    bool TargetAlive() const { return !targetLife || targetLife->object; }

    // --- state ---
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    TweenCore* parent = nullptr;  // the sequence that holds this tween
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;

    // A top-level tween's frame step: the delay first, then the timeline.
    void Advance(float deltaTime);
    // Moves to a position on the timeline (after the delay), running loops, callbacks and completion on
    // the way. Silent moves (a sequence rewinding its items) run no callbacks.
    void Goto(double position, bool silent);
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
    void Fire(const Callback& callback, const char* name, bool silent);
    // The share of the loop at a time within it, by the tween's ease or curve.
    float EaseAt(double timeInLoop) const;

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

    std::shared_ptr<ObjectLife> targetLife;

private:
    // "<what> of a <tween>", for the log.
    std::string Place(const char* what) const;
    void RenderLoop(int loop, double timeInLoop, bool silent);
    void GotoInstant(bool silent);
    void Complete(bool silent);

    double position = 0;
    float delayElapsed = 0;
    bool delayDone = false;
    int currentLoop = 0;
    bool loopEnded = false;  // the position stands exactly at the end of the current loop
};

}  // namespace engine

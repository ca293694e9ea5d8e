/*
 * Moves a tween to a time counted over all its loops and fires its callbacks in order.
 * GotoAnywhere captures the start value on the first call, finds the loop the time falls in, plays
 * out the ends of loops passed on the way and shows the time inside the last; without a duration
 * GotoInstant takes over. The fields currentLoop, loopEnded and completed carry over between
 * calls, so the next step does not report the same end again. A callback may end the tween, so
 * killed is tested before going on after one.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

// A step that crosses more loops than this (a huge frame or a tiny duration) skips the loops in between.
constexpr int MaxLoopsPerStep = 1000;

}  // namespace

void TweenCore::SetTarget(const Object* target) { targetLife = target ? target->Life() : nullptr; }

void TweenCore::GotoAnywhere(double target, bool silent) {
    if (killed) return;
    // Comes before Capture and Render, whose getters and setters may reach into the target.
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (!started) {
        started = true;
        bool captured = false;
        if (!RunOrEnd("reading the start value", [&] { captured = Capture(); })) return;
        if (!captured) {
            EndSilently();
            return;
        }
        Fire(onStart, "OnStart", silent);
        if (killed) return;
    }
    // The negated test also turns NaN into 0.
    if (!(target > 0)) target = 0;
    if (!(duration > 0)) {
        GotoInstant(silent);
        return;
    }

    const bool finite = loops >= 0;
    // An endless tween has an infinite length, so the comparison with full further down never
    // completes it.
    const double full = finite ? static_cast<double>(duration) * loops : std::numeric_limits<double>::infinity();
    // A time that rounding left just short of the end counts as the end.
    if (finite && target > full - EndTolerance) target = full;
    // A position on a loop boundary shows the end of the loop before it; the next loop begins after it. Most
    // steps stay inside the loop in progress, which needs no division to find.
    const double loopStart = static_cast<double>(currentLoop) * duration;
    int targetLoop = currentLoop;
    if (!(target > loopStart && target < loopStart + duration)) {
        // With a duration of 2, a target of 4 gives 2 - 1 = loop 1, at its end, and 4.5 gives 3 -
        // 1 = loop 2.
        const double loopIndex = target > 0 ? std::ceil(target / duration) - 1.0 : 0.0;
        targetLoop = static_cast<int>(std::min(loopIndex, double(finite ? loops - 1 : std::numeric_limits<int>::max() - 1)));
    }
    if (targetLoop < currentLoop) {
        // Only a sequence moves its items back: it rewinds them, or plays a yoyo backwards.
        currentLoop = targetLoop;
        loopEnded = false;
    } else if (targetLoop - currentLoop > MaxLoopsPerStep) {
        // Goes to the last loop before the target, so the loop below runs once: from 0 to 5000,
        // only the end of 4999 is shown and reported.
        currentLoop = targetLoop - 1;
        loopEnded = false;
        BeginLoop(currentLoop);
    }
    while (currentLoop < targetLoop) {
        // Set when an earlier step stopped exactly on this loop's end, which was then already
        // shown and reported.
        if (!loopEnded) {
            RenderLoop(currentLoop, duration, silent);
            if (killed) return;
            Fire(onStepComplete, "OnStepComplete", silent);
            if (killed) return;
        }
        loopEnded = false;
        ++currentLoop;
        BeginLoop(currentLoop);
        if (killed) return;
    }
    const double timeInLoop = std::min(target - static_cast<double>(currentLoop) * duration, double(duration));
    if (timeInLoop < duration) loopEnded = false;
    if (!Show(target, timeInLoop, silent)) return;
    if (target >= full) {
        Complete(silent);
    } else {
        // A tween moved back from its end can complete again.
        completed = false;
        if (timeInLoop >= duration && !loopEnded) {
            loopEnded = true;
            Fire(onStepComplete, "OnStepComplete", silent);
        }
    }
}

// Each loop takes no time: a finite tween runs all its loops at once, an endless one one loop per step.
void TweenCore::GotoInstant(bool silent) {
    if (loops >= 0) {
        // Stops before the last loop, whose step is reported by Complete: of 3 loops, two are
        // played here.
        while (currentLoop < loops - 1) {
            RenderLoop(currentLoop, 0, silent);
            if (killed) return;
            Fire(onStepComplete, "OnStepComplete", silent);
            if (killed) return;
            ++currentLoop;
            BeginLoop(currentLoop);
            if (killed) return;
        }
        RenderLoop(currentLoop, 0, silent);
        if (killed) return;
        Fire(onUpdate, "OnUpdate", silent);
        if (!killed) Complete(silent);
        return;
    }
    RenderLoop(currentLoop, 0, silent);
    if (killed) return;
    Fire(onUpdate, "OnUpdate", silent);
    if (killed) return;
    Fire(onStepComplete, "OnStepComplete", silent);
    if (killed) return;
    ++currentLoop;
    BeginLoop(currentLoop);
}

void TweenCore::Complete(bool silent) {
    // Further steps at the end show the value again but fire nothing more.
    if (completed) return;
    completed = true;
    Fire(onStepComplete, "OnStepComplete", silent);
    if (killed) return;
    Fire(onComplete, "OnComplete", silent);
}

void TweenCore::ResetForReplay() {
    // Makes the next step capture the start value again and fire OnStart again.
    started = false;
    completed = false;
    position = 0;
    delayElapsed = 0;
    delayDone = false;
    currentLoop = 0;
    loopEnded = false;
}

// Ends the outermost sequence with everything in it, not just this tween.
void TweenCore::EndSilently() { Root().MarkKilled(); }

void TweenCore::MarkKilled() {
    NoteDeparture();
    killed = true;
    playing = false;
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent) core = core->parent;
    return *core;
}

bool TweenCore::HasAncestor(const TweenCore& other) const {
    for (const TweenCore* core = this; core; core = core->parent) {
        if (core == &other) return true;
    }
    return false;
}

std::string TweenCore::Describe() const {
    if (!id.IsSet()) return KindName();
    return fmt::format("{} with id {}", KindName(), id.ToString());
}

void TweenCore::FireGuarded(const Callback& callback, const char* name) {
    // The argument may refer to a field that the callback itself replaces, so a copy of the shared
    // function is held until the call returns.
    Callback keep = callback;
    CallGuarded([this, name] { return Place(name); }, [&] { (*keep)(); });
}

float TweenCore::EaseByCurve(double timeInLoop) const {
    // Without a duration the curve is asked for its end, which avoids dividing by zero.
    return (*easeCurve)(duration > 0 ? static_cast<float>(timeInLoop / duration) : 1.0f);
}

std::string TweenCore::Place(const char* what) const { return fmt::format("{} of a {}", what, Describe()); }

}  // namespace engine

/*
 * Lays tweens and callbacks out on one timeline and gives each tween its own local time as the
 * timeline moves. Building calls pass Open, and tweens also Accepts, before the list changes. In
 * play, Render applies the sequence's ease, RenderTimeline walks the items in the direction of
 * travel and RenderItem shows or fires each. The fields lastP, fresh and each item's lastLocal
 * tell what was shown last, so a replay resets them together with the items.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/events/Log.h"

namespace engine {

bool SequenceCore::Open(const char* what) const {
    if (!started && !killed) return true;
    Log::Error("Cannot {} a {} that has {}.", what, Describe(), killed ? "ended" : "started");
    return false;
}

bool SequenceCore::Accepts(TweenCore& tween) const {
    const char* problem = nullptr;
    if (tween.killed) {
        problem = "has ended";
    } else if (tween.parent) {
        problem = "is already in a sequence";
    } else if (tween.started || tween.DelayElapsed() > 0) {
        // A tween still waiting out its delay counts as started too.
        problem = "has already started";
    } else if (HasAncestor(tween)) {
        // The search begins at this sequence, so adding it to itself is refused as well.
        problem = "would hold itself";
    }
    if (problem) {
        Log::Error("Cannot add a {} to a {}: it {}.", tween.Describe(), Describe(), problem);
        return false;
    }
    return true;
}

void SequenceCore::Insert(double at, TweenCore& tween) {
    if (!Open("add to") || !Accepts(tween)) return;
    Place(std::max(at, 0.0), tween, false);
}

void SequenceCore::Prepend(TweenCore& tween) {
    if (!Open("add to") || !Accepts(tween)) return;
    Place(0, tween, true);
}

void SequenceCore::Place(double at, TweenCore& tween, bool atFront) {
    // The loops have to be finite before the span is read below, since the span decides where the
    // timeline ends.
    if (tween.Endless()) {
        Log::Warning("An endless {} in a {} plays one loop.", tween.Describe(), Describe());
        tween.loops = 1;
    }
    tween.parent = this;
    NoteDeparture();
    const double span = tween.Span();
    Item item;
    item.tween = &tween;
    if (atFront) {
        // Items at 0 and 2 with the end at 3 become 1.5 and 3.5 with the end at 4.5 when a span of
        // 1.5 goes in front.
        for (Item& other : items) other.start += span;
        end += span;
        items.insert(items.begin(), item);
        lastStart = 0;
    } else {
        item.start = at;
        items.push_back(item);
        // An item that fits inside the timeline leaves the end alone: span 2 at 1 in a timeline of
        // 5 still ends at 5.
        end = std::max(end, at + span);
        lastStart = at;
    }
    UpdateDuration();
}

void SequenceCore::AppendInterval(float seconds) {
    if (!Open("add an interval to")) return;
    // Only the end moves; lastStart stays, so a later Join still goes beside the item added last.
    end += std::max(seconds, 0.0f);
    UpdateDuration();
}

void SequenceCore::PrependInterval(float seconds) {
    if (!Open("add an interval to")) return;
    const double shift = std::max(seconds, 0.0f);
    for (Item& item : items) item.start += shift;
    end += shift;
    // Moves along with the item it refers to, or Join would miss that item's start.
    lastStart += shift;
    UpdateDuration();
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (!Open("add a callback to")) return;
    Item item;
    item.start = std::max(at, 0.0);
    item.callback = std::move(callback);
    items.push_back(std::move(item));
    end = std::max(end, items.back().start);
    lastStart = items.back().start;
    UpdateDuration();
}

void SequenceCore::UpdateDuration() {
    // Items may have changed their delay or loops since they were added: their ends are measured anew.
    double length = end;
    // Starting from end keeps trailing intervals, which have no item of their own.
    for (const Item& item : items) length = std::max(length, item.start + (item.tween ? item.tween->Span() : 0.0));
    duration = static_cast<float>(length);
}

bool SequenceCore::Capture() {
    UpdateDuration();
    return true;
}

void SequenceCore::Render(int /*loop*/, double timeInLoop, bool silent) {
    double p = timeInLoop;
    if (ease != Ease::Linear || easeCurve) {
        // A curve that overshoots is held inside the timeline: a share of 1.1 over 4 seconds stays
        // at 4.
        auto eased = [&] { p = std::clamp(static_cast<double>(EaseAt(timeInLoop)) * duration, 0.0, double(duration)); };
        if (!RunOrEnd("the ease curve", eased)) return;
    }
    RenderTimeline(p, silent);
}

void SequenceCore::BeginLoop(int /*loop*/) {
    switch (loopType) {
        case LoopType::Yoyo:
            return;  // the next loop runs the timeline backwards from here
        case LoopType::Restart:
            // Walks the items back from where the last loop ended, with silent set.
            RenderTimeline(0, true);
            break;
        case LoopType::Incremental:
            // Items carry on from the values the last loop left: they capture their start values again.
            for (Item& item : items) {
                if (item.tween) item.tween->ResetForReplay();
                item.lastLocal = -1;
            }
            // Set directly instead of rendering at 0, which would take the items off the values
            // they carry on from.
            lastP = 0;
            break;
    }
    // Has to follow the switch, because RenderTimeline clears the flag. It lets a callback at 0
    // fire in the loop's first step.
    fresh = true;
}

void SequenceCore::RenderTimeline(double p, bool silent) {
    // Standing still counts as forward, so a first step to 0 still passes the items at 0.
    const bool forward = p >= lastP;
    if (forward) {
        // A callback may end the sequence halfway, and the remaining items are then left alone.
        for (std::size_t i = 0; i < items.size() && !killed; ++i) RenderItem(items[i], p, true, silent);
    } else {
        for (std::size_t i = items.size(); i-- > 0 && !killed;) RenderItem(items[i], p, false, silent);
    }
    lastP = p;
    fresh = false;
}

// Whether moving from the last position to p passes the time `at`. A loop's first step includes its start.
bool SequenceCore::Crossed(double at, double p, bool forward) const {
    // The end of a step is included and its start is not, so a callback at 2 fires on the step
    // from 1 to 2 but not on the one from 2 to 3.
    if (forward) return (at > lastP || (fresh && at >= lastP)) && at <= p;
    return at >= p && at < lastP;
}

void SequenceCore::RenderItem(Item& item, double p, bool forward, bool silent) {
    if (!item.tween) {
        if (Crossed(item.start, p, forward)) Fire(item.callback, "A callback", silent);
        return;
    }
    TweenCore& child = *item.tween;
    if (child.killed) return;
    const double span = child.Span();
    if (span <= 0) {
        // An item that takes no time happens when the timeline passes it, like a callback.
        if (forward && Crossed(item.start, p, true)) {
            if (child.started) child.ResetForReplay();
            child.Goto(0, silent);
        }
        return;
    }
    const double local = std::clamp(p - item.start, 0.0, span);
    // A tween the timeline has left stays at its span and is skipped here, so it does not keep
    // overwriting later items on the same value.
    if (local == item.lastLocal) return;
    // Before the item's start the difference is negative, so this holds even without a delay and
    // keeps the start value from being captured early.
    if (!child.started && p - item.start < child.delay) return;
    item.lastLocal = local;
    // Local time includes the delay: start 1, delay 0.5 and p = 2 show the tween at 0.5.
    child.Goto(std::max(local - child.delay, 0.0), silent);
}

void SequenceCore::ResetForReplay() {
    TweenCore::ResetForReplay();
    for (Item& item : items) {
        if (item.tween) item.tween->ResetForReplay();
        item.lastLocal = -1;
    }
    lastP = 0;
    fresh = true;
}

void SequenceCore::MarkKilled() {
    // The sequence is marked first, then its items; a nested sequence passes the mark on to its
    // own.
    TweenCore::MarkKilled();
    for (Item& item : items) {
        if (item.tween) item.tween->MarkKilled();
    }
}

}  // namespace engine

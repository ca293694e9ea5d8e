/*
 * Passes the building calls made on a handle to the sequence's core. Each call looks up the core
 * and does nothing without one, then looks up the tween to add, if any, and leaves placing and
 * refusing to the core. It returns a copy of the handle either way, so a chain of calls carries on
 * after one that had no effect.
 */
#include "engine/tween/Sequence.h"

#include "engine/events/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
Sequence::Sequence(const SequenceCore& core) : TweenSettings(core) {}

// The constructors take a SequenceCore or nothing, so the cast fits; a null core stays null.
SequenceCore* Sequence::Timeline() const { return static_cast<SequenceCore*>(Core()); }

// Gives null after a warning when the tween's handle leads to no core, and the callers then leave
// the sequence as it was.
TweenCore* Sequence::Added(const Tween& tween, const SequenceCore& sequence) {
    TweenCore* core = tween.Core();
    if (!core) Log::Warning("Cannot add a tween that has ended to a {}.", sequence.Describe());
    return core;
}

Sequence Sequence::Append(const Tween& tween) const {
    if (SequenceCore* s = Timeline()) {
        if (TweenCore* t = Added(tween, *s)) s->Append(*t);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (SequenceCore* s = Timeline()) {
        if (TweenCore* t = Added(tween, *s)) s->Join(*t);
    }
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    if (SequenceCore* s = Timeline()) {
        if (TweenCore* t = Added(tween, *s)) s->Prepend(*t);
    }
    return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    if (SequenceCore* s = Timeline()) {
        if (TweenCore* t = Added(tween, *s)) s->Insert(atPosition, *t);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceCore* s = Timeline()) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceCore* s = Timeline()) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (SequenceCore* s = Timeline()) s->AppendCallback(TweenCore::Share(std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    if (SequenceCore* s = Timeline()) s->InsertCallback(atPosition, TweenCore::Share(std::move(callback)));
    return *this;
}

Sequence::operator Tween() const {
    TweenCore* core = Core();
    return core ? Tween(*core) : Tween();
}

}  // namespace engine

#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks, built before it starts (at the next
// tween step after it was made). Append places an item at the end of the timeline, Join at the start of the
// item added last, Insert at a time; Prepend and PrependInterval push everything later.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class SequenceCore;

class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const SequenceCore& core);

    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Prepend(const Tween& tween) const;
    Sequence Insert(float atPosition, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atPosition, std::function<void()> callback) const;

    operator Tween() const;

private:
    SequenceCore* Timeline() const;
    static TweenCore* Added(const Tween& tween, const SequenceCore& sequence);
};

}  // namespace engine

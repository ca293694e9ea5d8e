#pragma once
// A timeline of tweens and callbacks. Items keep the order they were added in: forwards they are shown in
// that order, backwards (a yoyo or a rewind) in reverse, so that of two items on the same value the right one
// wins. An item's start values are captured when the timeline first reaches it.
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0;
        TweenCore* tween = nullptr;  // none for a callback
        Callback callback;
        double lastLocal = -1;  // where the tween was last shown, -1 before it was reached
    };

    // The sequence's own timeline is linear unless set, so that its items keep their times.
    SequenceCore() { ease = Ease::Linear; }

    bool IsSequence() const override { return true; }
    const char* KindName() const override { return "sequence"; }

    // Building. Each refuses with an error once the sequence has started, and a tween that has started, is
    // held by another sequence or holds this one.
    void Append(TweenCore& tween) { Insert(end, tween); }
    void Join(TweenCore& tween) { Insert(lastStart, tween); }
    void Prepend(TweenCore& tween);
    void Insert(double at, TweenCore& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback callback) { InsertCallback(end, std::move(callback)); }
    void InsertCallback(double at, Callback callback);

    const std::vector<Item>& Items() const { return items; }
    void ResetForReplay() override;
    void MarkKilled() override;

protected:
    bool Capture() override;
    void Render(int loop, double timeInLoop, bool silent) override;
    void BeginLoop(int loop) override;

private:
    bool Open(const char* what) const;
    bool Accepts(TweenCore& tween) const;
    void Place(double at, TweenCore& tween, bool atFront);
    void UpdateDuration();
    void RenderTimeline(double p, bool silent);
    void RenderItem(Item& item, double p, bool forward, bool silent);
    bool Crossed(double at, double p, bool forward) const;

    std::vector<Item> items;
    double end = 0;        // where Append puts the next item
    double lastStart = 0;  // where Join puts the next item
    double lastP = 0;      // the timeline position last shown
    bool fresh = true;     // the position has not been shown since the loop began
};

}  // namespace engine

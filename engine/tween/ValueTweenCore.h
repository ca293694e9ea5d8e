#pragma once
// A tween of one value through a getter and a setter: the start is read when the tween starts, then every
// step writes the eased blend towards the end.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts start and an absolute end once they are known, e.g. to turn Euler angles the short way.
    using Prepare = std::function<void(T& start, T& end)>;

    ValueTweenCore(const char* kind, Getter getter, Setter setter, T endValue, float seconds)
        : setter(std::move(setter)), end(endValue), kind(kind), getter(std::move(getter)), given(endValue) {
        duration = seconds;
    }

    const char* KindName() const override { return kind; }

protected:
    bool Capture() override {
        start = getter();
        end = given;
        if (relative) {
            end = TweenValueTraits<T>::Add(start, given);
        } else if (prepare) {
            prepare(start, end);
        }
        return true;
    }

    void Render(int loop, double timeInLoop, bool /*silent*/) override {
        RunOrEnd("writing the value", [&] {
            const int carried = loopType == LoopType::Incremental ? loop : 0;
            setter(TweenValueTraits<T>::Interpolate(start, end, EaseAt(timeInLoop), carried));
        });
    }

private:
    // What each step reads first.
    Setter setter;
    T start{};
    T end;
    const char* kind;
    Getter getter;
    T given;  // the end as given: a relative tween adds it to each start it captures

public:
    Prepare prepare;
};

}  // namespace engine

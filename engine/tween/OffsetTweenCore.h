#pragma once
// A tween that moves a value away from its start along a curve of offsets and back (punches and shakes).
// The curve is made when the tween starts, so a shake draws its random points then. A position or scale adds
// the offset; a rotation turns by the offset as Euler angles. A zero offset gives the start back exactly.
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T, class Curve>
class OffsetTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using MakeCurve = std::function<Curve()>;

    OffsetTweenCore(const char* kind, Getter getter, Setter setter, MakeCurve makeCurve, float seconds)
        : kind(kind), getter(std::move(getter)), setter(std::move(setter)), makeCurve(std::move(makeCurve)) {
        duration = seconds;
    }

    const char* KindName() const override { return kind; }

protected:
    bool Capture() override {
        start = getter();
        curve.emplace(makeCurve());
        return true;
    }

    void Render(int /*loop*/, double timeInLoop, bool /*silent*/) override {
        RunOrEnd("writing the value", [&] {
            const Vector3 offset = curve->At(EaseAt(timeInLoop));
            if (offset == Vector3::Zero) {
                setter(start);
            } else if constexpr (std::is_same_v<T, Quaternion>) {
                setter(start * Quaternion::Euler(offset));
            } else {
                setter(start + offset);
            }
        });
    }

private:
    const char* kind;
    Getter getter;
    Setter setter;
    MakeCurve makeCurve;
    T start{};
    std::optional<Curve> curve;
};

}  // namespace engine

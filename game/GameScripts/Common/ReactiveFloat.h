#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "game/GameScripts/Common/ReactiveProperty.h"

// Arithmetic makes a new value without subscribers, in single precision (a divisor of 0 gives an infinity or
// not-a-number).
class ReactiveFloat : public ReactiveProperty<float> {
public:
    explicit ReactiveFloat(float initial = 0.0f);

    friend ReactiveFloat operator+(const ReactiveFloat& a, const ReactiveFloat& b);
    friend ReactiveFloat operator-(const ReactiveFloat& a, const ReactiveFloat& b);
    friend ReactiveFloat operator*(const ReactiveFloat& a, const ReactiveFloat& b);
    friend ReactiveFloat operator/(const ReactiveFloat& a, const ReactiveFloat& b);
    // Not-a-number equals nothing but the very same object.
    friend bool operator==(const ReactiveFloat& a, const ReactiveFloat& b);

    ReactiveFloat& operator++();
    ReactiveFloat& operator--();

    static bool Equals(const ReactiveFloat* a, const ReactiveFloat* b);

    // The value with the seven significant digits a float holds, in the current culture: plain digits up to
    // 9999999, the exponent form past them ("1E+07", "1.234568E+08").
    std::string ToString() const;
    std::size_t GetHashCode() const;
};

template <>
struct std::hash<ReactiveFloat> {
    std::size_t operator()(const ReactiveFloat& v) const { return v.GetHashCode(); }
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/GameScripts/Common/ReactiveProperty.h"

// Arithmetic makes a new value without subscribers and wraps around at 32 bits; a divisor of 0 gives 0.
class ReactiveInt : public ReactiveProperty<std::int32_t> {
public:
    explicit ReactiveInt(std::int32_t initial = 0);

    friend ReactiveInt operator+(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator-(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator*(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator/(const ReactiveInt& a, const ReactiveInt& b);
    friend bool operator==(const ReactiveInt& a, const ReactiveInt& b);

    // Writes through SetValue, so the subscribers are told.
    ReactiveInt& operator++();
    ReactiveInt& operator--();

    // Equality of possibly missing values: two missing ones are equal, one missing one is not.
    static bool Equals(const ReactiveInt* a, const ReactiveInt* b);

    std::string ToString() const;
    std::size_t GetHashCode() const;
};

template <>
struct std::hash<ReactiveInt> {
    std::size_t operator()(const ReactiveInt& v) const { return v.GetHashCode(); }
};

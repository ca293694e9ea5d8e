#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/GameScripts/Common/ReactiveProperty.h"

// Arithmetic makes a new value without subscribers and wraps around at 64 bits (0 - 1 is the largest value);
// a divisor of 0 gives 0. Decrementing stops at 0. Not part of the saved record.
class ReactiveUlong : public ReactiveProperty<std::uint64_t> {
public:
    explicit ReactiveUlong(std::uint64_t initial = 0);

    friend ReactiveUlong operator+(const ReactiveUlong& a, const ReactiveUlong& b);
    friend ReactiveUlong operator-(const ReactiveUlong& a, const ReactiveUlong& b);
    friend ReactiveUlong operator*(const ReactiveUlong& a, const ReactiveUlong& b);
    friend ReactiveUlong operator/(const ReactiveUlong& a, const ReactiveUlong& b);
    friend bool operator==(const ReactiveUlong& a, const ReactiveUlong& b);

    ReactiveUlong& operator++();
    // At 0 nothing is written and nobody is told.
    ReactiveUlong& operator--();
    void Increment();
    void Decrement();

    std::string ToString() const;
    std::size_t GetHashCode() const;

    void VisitFields(engine::FieldVisitor& v) = delete;
};

template <>
struct std::hash<ReactiveUlong> {
    std::size_t operator()(const ReactiveUlong& v) const { return v.GetHashCode(); }
};

/*
 * Gives an observable 32-bit integer arithmetic that is defined for every input. Operands go
 * through Bits to unsigned, are combined there and return through Wrap; the binary operators build
 * a fresh object, while stepping writes in place and raises OnChanged.
 */
#include "game/GameScripts/Common/ReactiveInt.h"

#include <fmt/format.h>

#include <limits>

namespace {

// Unsigned arithmetic wraps without undefined behaviour; the conversion back is modular.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::uint32_t Bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

}  // namespace

ReactiveInt::ReactiveInt(std::int32_t initial) : ReactiveProperty<std::int32_t>(initial) {}

ReactiveInt operator+(const ReactiveInt& a, const ReactiveInt& b) {
    // 2147483647 + 1 becomes 2147483648 unsigned, which Wrap turns into -2147483648.
    return ReactiveInt(Wrap(Bits(a.Value()) + Bits(b.Value())));
}

ReactiveInt operator-(const ReactiveInt& a, const ReactiveInt& b) {
    return ReactiveInt(Wrap(Bits(a.Value()) - Bits(b.Value())));
}

ReactiveInt operator*(const ReactiveInt& a, const ReactiveInt& b) {
    // The low 32 bits of a product are the same signed or unsigned: -2 * 3 gives -6, and 65536 *
    // 65536 gives 0.
    return ReactiveInt(Wrap(Bits(a.Value()) * Bits(b.Value())));
}

ReactiveInt operator/(const ReactiveInt& a, const ReactiveInt& b) {
    if (b.Value() == 0) return ReactiveInt(0);
    // The one quotient that does not fit wraps back to the dividend.
    if (b.Value() == -1) return ReactiveInt(Wrap(0u - Bits(a.Value())));
    // Divisors 0 and -1 are gone by now, so the built-in division cannot overflow; it truncates
    // towards zero, -7 / 2 giving -3.
    return ReactiveInt(a.Value() / b.Value());
}

bool operator==(const ReactiveInt& a, const ReactiveInt& b) { return &a == &b || a.Value() == b.Value(); }

ReactiveInt& ReactiveInt::operator++() {
    SetValue(Wrap(Bits(Value()) + 1u));
    return *this;
}

ReactiveInt& ReactiveInt::operator--() {
    SetValue(Wrap(Bits(Value()) - 1u));
    return *this;
}

bool ReactiveInt::Equals(const ReactiveInt* a, const ReactiveInt* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
}

std::string ReactiveInt::ToString() const { return fmt::format("{}", Value()); }

std::size_t ReactiveInt::GetHashCode() const { return std::hash<std::int32_t>{}(Value()); }

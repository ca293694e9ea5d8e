/*
 * Gives an observable unsigned 64-bit number its arithmetic, stepping, equality and hash. Both
 * step operators go through Increment and Decrement, so the rule for the lower bound lives in one
 * place, and SetValue tells the subscribers.
 */
#include "game/GameScripts/Common/ReactiveUlong.h"

ReactiveUlong::ReactiveUlong(std::uint64_t initial) : ReactiveProperty<std::uint64_t>(initial) {}

ReactiveUlong operator+(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.Value() + b.Value()); }
ReactiveUlong operator-(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.Value() - b.Value()); }
ReactiveUlong operator*(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.Value() * b.Value()); }

ReactiveUlong operator/(const ReactiveUlong& a, const ReactiveUlong& b) {
    // The zero test comes first because integer division by 0 is undefined.
    return ReactiveUlong(b.Value() == 0 ? 0 : a.Value() / b.Value());
}

bool operator==(const ReactiveUlong& a, const ReactiveUlong& b) { return a.Value() == b.Value(); }

ReactiveUlong& ReactiveUlong::operator++() {
    Increment();
    return *this;
}

ReactiveUlong& ReactiveUlong::operator--() {
    Decrement();
    return *this;
}

// Has no upper stop: the largest value steps to 0, and subscribers are told.
void ReactiveUlong::Increment() { SetValue(Value() + 1); }

void ReactiveUlong::Decrement() {
    if (Value() > 0) SetValue(Value() - 1);
}

// Has no text of its own: it shows its type, as any plain object does.
std::string ReactiveUlong::ToString() const { return "ReactiveUlong"; }

std::size_t ReactiveUlong::GetHashCode() const { return std::hash<std::uint64_t>{}(Value()); }

/*
 * Gives an observable float its arithmetic, comparison, text and hash. The binary operators read
 * both values and build a fresh object, while stepping writes in place through SetValue, so it
 * raises OnChanged for the existing subscribers.
 */
#include "game/GameScripts/Common/ReactiveFloat.h"

#include "engine/text/Culture.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

ReactiveFloat::ReactiveFloat(float initial) : ReactiveProperty<float>(initial) {}

ReactiveFloat operator+(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() + b.Value()); }
ReactiveFloat operator-(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() - b.Value()); }
ReactiveFloat operator*(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() * b.Value()); }
ReactiveFloat operator/(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() / b.Value()); }

bool operator==(const ReactiveFloat& a, const ReactiveFloat& b) { return &a == &b || a.Value() == b.Value(); }

ReactiveFloat& ReactiveFloat::operator++() {
    // At 16777216, adding 1 rounds back to the same float, yet the write still raises OnChanged.
    SetValue(Value() + 1.0f);
    return *this;
}

ReactiveFloat& ReactiveFloat::operator--() {
    SetValue(Value() - 1.0f);
    return *this;
}

bool ReactiveFloat::Equals(const ReactiveFloat* a, const ReactiveFloat* b) {
    // Two nulls end here as equal; past both tests neither pointer is null.
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
}

std::string ReactiveFloat::ToString() const {
    return NumberFormat::Float(Value());
}

std::size_t ReactiveFloat::GetHashCode() const { return std::hash<float>{}(Value()); }

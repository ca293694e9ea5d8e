#include "game/GameScripts/Common/ReactiveFloat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

ReactiveFloat::ReactiveFloat(float initial) : ReactiveProperty<float>(initial) {}

ReactiveFloat operator+(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() + b.Value()); }
ReactiveFloat operator-(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() - b.Value()); }
ReactiveFloat operator*(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() * b.Value()); }
ReactiveFloat operator/(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.Value() / b.Value()); }

bool operator==(const ReactiveFloat& a, const ReactiveFloat& b) { return &a == &b || a.Value() == b.Value(); }

ReactiveFloat& ReactiveFloat::operator++() {
    SetValue(Value() + 1.0f);
    return *this;
}

ReactiveFloat& ReactiveFloat::operator--() {
    SetValue(Value() - 1.0f);
    return *this;
}

bool ReactiveFloat::Equals(const ReactiveFloat* a, const ReactiveFloat* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
}

std::string ReactiveFloat::ToString() const {
    float v = Value();
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{}", v);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::size_t ReactiveFloat::GetHashCode() const { return std::hash<float>{}(Value()); }

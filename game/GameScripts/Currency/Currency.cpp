/*
 * Keeps one amount in unsigned 64-bit arithmetic. Events carry a change without a sign, so a
 * listener to OnChanged alone can't tell a gain from a loss; OnIncrease and OnDecrease give the
 * direction. Set raises OnChanged alone.
 */
#include "game/GameScripts/Currency/Currency.h"

#include <fmt/format.h>

Currency::Currency(CurrencyId id, std::uint64_t amount) : id(id), amount(amount) {}

Currency::Currency(const Currency& other) : id(other.id), amount(other.amount) {}

Currency& Currency::operator=(const Currency& other) {
    id = other.id;
    amount = other.amount;
    return *this;
}

void Currency::Add(std::uint64_t value) {
    amount += value;
    OnChanged.Raise(value);
    OnIncrease.Raise(value);
}

void Currency::Reduce(std::uint64_t value) {
    // Compared before subtracting, because an unsigned 5 - 8 would wrap to a huge amount. Here 5
    // reduced by 8 leaves 0, and both events carry 8.
    amount = value > amount ? 0 : amount - value;
    OnChanged.Raise(value);
    OnDecrease.Raise(value);
}

void Currency::Multiply(std::uint64_t multiplier, std::uint64_t& increase) {
    std::uint64_t old = amount;
    amount *= multiplier;
    increase = amount - old;
    OnChanged.Raise(increase);
    OnIncrease.Raise(increase);
}

void Currency::Divide(std::uint64_t divider, std::uint64_t& decrease) {
    std::uint64_t old = amount;
    // Integer division drops the fraction: 10 divided by 4 leaves 2, so decrease is 8.
    amount = divider == 0 ? 0 : amount / divider;
    decrease = old - amount;
    OnChanged.Raise(decrease);
    OnDecrease.Raise(decrease);
}

void Currency::Set(std::uint64_t value) {
    amount = value;
    OnChanged.Raise(value);
}

void Currency::Reset() { amount = 0; }

std::string Currency::ToString() const { return fmt::format("{}: {}", ::ToString(id), amount); }

void Currency::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", id);
    engine::Field(v, "Amount", amount);
}

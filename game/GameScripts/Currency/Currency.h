#pragma once
// The amount of one currency. Every change stores the new amount first and then raises OnChanged, then
// OnIncrease or OnDecrease, so a listener reads the new Amount. The events carry the change, except Set's,
// which carries the new amount.
#include <cstdint>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Currency/CurrencyId.h"

class Currency {
public:
    Currency() = default;
    Currency(CurrencyId id, std::uint64_t amount);
    // Copies take the id and the amount; the subscribers stay with the object they subscribed to.
    Currency(const Currency& other);
    Currency& operator=(const Currency& other);

    CurrencyId Id() const { return id; }
    void SetId(CurrencyId value) { id = value; }
    std::uint64_t Amount() const { return amount; }
    // Stores only; raises nothing.
    void SetAmount(std::uint64_t value) { amount = value; }

    void Add(std::uint64_t value);
    // Stops at 0; the events carry the amount asked for, also when less was taken.
    void Reduce(std::uint64_t value);
    // Wraps at 64 bits; increase is the new amount minus the old one.
    void Multiply(std::uint64_t multiplier, std::uint64_t& increase);
    // A divider of 0 gives 0; decrease is the old amount minus the new one.
    void Divide(std::uint64_t divider, std::uint64_t& decrease);
    void Set(std::uint64_t value);
    // Raises nothing.
    void Reset();

    bool IsEmpty() const { return amount == 0; }
    // "Bills: 10"
    std::string ToString() const;

    // Ordering looks at the amounts only, never at the ids.
    friend bool operator<(const Currency& a, const Currency& b) { return a.amount < b.amount; }
    friend bool operator>(const Currency& a, const Currency& b) { return a.amount > b.amount; }
    friend bool operator<=(const Currency& a, const Currency& b) { return a.amount <= b.amount; }
    friend bool operator>=(const Currency& a, const Currency& b) { return a.amount >= b.amount; }

    void VisitFields(engine::FieldVisitor& v);

    engine::Event<std::uint64_t> OnChanged;
    engine::Event<std::uint64_t> OnIncrease;
    engine::Event<std::uint64_t> OnDecrease;

private:
    CurrencyId id = CurrencyId::Bills;
    std::uint64_t amount = 0;
};

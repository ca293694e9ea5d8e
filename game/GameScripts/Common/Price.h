#pragma once
// An amount of money in several currencies at once. Entries keep their order; nothing keeps ids unique, and
// every lookup takes the first entry of an id. The operators make new prices and change neither operand.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Currency/Currency.h"

class PriceOperations;

class Price {
public:
    Price() = default;
    // Copies every entry into a new Currency, zero amounts included.
    explicit Price(const std::vector<Currency>& currencies);
    Price(std::initializer_list<Currency> currencies);

    // The live first entry of the id (not a copy); false and null when there is none. The pointer is valid
    // until entries are added or removed.
    bool TryGet(CurrencyId id, Currency*& currency);
    bool TryGet(CurrencyId id, const Currency*& currency) const;
    bool Contains(CurrencyId id) const;
    bool Contains(const Currency& currency) const;
    // Adds to the first entry of the id, or appends a new entry at the end.
    void TryAdd(const Currency& currency);
    // Reduces the first entry of the id (stopping at 0); an id the price lacks is ignored.
    void TryReduce(const Currency& currency);
    // Applies each operation to the entry of its id, in list order; an operation value outside the enumeration
    // is an ArgumentOutOfRangeException that leaves the earlier operations applied.
    void ApplyOperations(PriceOperations& operations);
    void Clear() { Currencies.clear(); }
    // True when every amount is 0, and for a price without entries.
    bool IsEmpty() const;
    bool IsPayedOut() const { return IsEmpty(); }
    // "Bills: 10, Gems: 1"; the empty text for no entries.
    std::string ToString() const;

    // A new price of one Bills on every call.
    static Price One();

    // Both missing are equal, one missing is not.
    static bool Equals(const Price* a, const Price* b);

    void VisitFields(engine::FieldVisitor& v);

    std::vector<Currency> Currencies;
};

// Currencies only in b are appended in b's order.
Price operator+(const Price& a, const Price& b);
// Each currency of a is reduced by b's amount and stops at 0; currencies only in b are ignored.
Price operator-(const Price& a, const Price& b);
// Wraps at 64 bits.
Price operator*(const Price& a, std::uint64_t m);
// Each amount times m, truncated toward zero; not-a-number and negative products give 0, too large ones the
// largest amount.
Price operator*(const Price& a, double m);
// Widened to 64 bits and then taken as unsigned, so -1 wraps.
Price operator*(const Price& a, std::int32_t m);

// The orderings look only at the currencies of b (a lacking one counts 0); balance >= price is "can pay".
// With no entries in b, > and < are false and >= and <= true.
bool operator>(const Price& a, const Price& b);
bool operator<(const Price& a, const Price& b);
bool operator>=(const Price& a, const Price& b);
bool operator<=(const Price& a, const Price& b);
// Same entry count and every entry of a matched in b by id and amount, in any order.
bool operator==(const Price& a, const Price& b);

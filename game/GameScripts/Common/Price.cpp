/*
 * Does arithmetic and comparisons on a list of currency amounts. Lookups by id go through TryGet,
 * a linear search, and TryAdd, TryReduce and ApplyOperations change the entry it finds in place.
 * Addition and subtraction copy the left price and run those methods on the copy, while the
 * multiplications build a scaled list. The orderings test the amounts of a against each entry of
 * b.
 */
#include "game/GameScripts/Common/Price.h"

#include <string>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Common/PriceOperations.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

namespace {

// A currency the price lacks reads as 0, so the comparisons can ask for any id.
std::uint64_t AmountOf(const Price& price, CurrencyId id) {
    const Currency* entry = nullptr;
    return price.TryGet(id, entry) ? entry->Amount() : 0;
}

// Walks the entries of b and stops at the first failure, so currencies only in a have no say. An
// empty b passes, as it has nothing to fail.
template <class Compare>
bool EveryCurrencyOfB(const Price& a, const Price& b, Compare compare) {
    for (const Currency& entry : b.Currencies) {
        if (!compare(AmountOf(a, entry.Id()), entry.Amount())) return false;
    }
    return true;
}

// Builds one new entry for each old one, in the same order, with duplicates and zero amounts kept.
template <class Scale>
Price Scaled(const Price& a, Scale scale) {
    Price result;
    result.Currencies.reserve(a.Currencies.size());
    for (const Currency& entry : a.Currencies) result.Currencies.emplace_back(entry.Id(), scale(entry.Amount()));
    return result;
}

}  // namespace

Price::Price(const std::vector<Currency>& currencies) : Currencies(currencies) {}

Price::Price(std::initializer_list<Currency> currencies) : Currencies(currencies) {}

bool Price::TryGet(CurrencyId id, Currency*& currency) {
    for (Currency& entry : Currencies) {
        if (entry.Id() == id) {
            currency = &entry;
            return true;
        }
    }
    currency = nullptr;
    return false;
}

bool Price::TryGet(CurrencyId id, const Currency*& currency) const {
    Currency* found = nullptr;
    // The cast only lets both overloads share one search, which changes nothing itself; the result
    // goes out as const again.
    bool ok = const_cast<Price*>(this)->TryGet(id, found);
    currency = found;
    return ok;
}

bool Price::Contains(CurrencyId id) const {
    const Currency* entry = nullptr;
    return TryGet(id, entry);
}

bool Price::Contains(const Currency& currency) const { return Contains(currency.Id()); }

void Price::TryAdd(const Currency& currency) {
    Currency* entry = nullptr;
    if (TryGet(currency.Id(), entry)) {
        entry->Add(currency.Amount());
    } else {
        Currencies.emplace_back(currency.Id(), currency.Amount());
    }
}

void Price::TryReduce(const Currency& currency) {
    Currency* entry = nullptr;
    if (TryGet(currency.Id(), entry)) entry->Reduce(currency.Amount());
}

void Price::ApplyOperations(PriceOperations& operations) {
    using Operation = PriceOperations::PriceOperation;
    for (Operation& operation : operations.Operations) {
        Currency* entry = nullptr;
        // Skipped before the value is worked out, so unlike TryAdd an Add operation never creates
        // an entry.
        if (!TryGet(operation.Id(), entry)) continue;
        std::uint64_t v = operation.Value();
        std::uint64_t change = 0;
        switch (operation.Operation()) {
            case Operation::OperationType::Add: entry->Add(v); break;
            case Operation::OperationType::Subtract: entry->Reduce(v); break;
            case Operation::OperationType::Multiply: entry->Multiply(v, change); break;
            case Operation::OperationType::Divide: entry->Divide(v, change); break;
            default:
                throw engine::ArgumentOutOfRangeException(
                    "Operation", std::to_string(static_cast<std::int32_t>(operation.Operation())));
        }
    }
}

bool Price::IsEmpty() const {
    for (const Currency& entry : Currencies) {
        if (entry.Amount() != 0) return false;
    }
    return true;
}

std::string Price::ToString() const {
    std::string text;
    for (const Currency& entry : Currencies) {
        if (!text.empty()) text += ", ";
        text += entry.ToString();
    }
    return text;
}

Price Price::One() { return Price{Currency(CurrencyId::Bills, 1)}; }

bool Price::Equals(const Price* a, const Price* b) {
    // Covers two nulls as well, so the next test only has to catch a single one.
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
}

void Price::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Currencies", Currencies); }

Price operator+(const Price& a, const Price& b) {
    Price result(a);
    // Repeated ids in b gather in one entry: 5 Bills plus entries of 2 and 3 Bills gives 10.
    for (const Currency& entry : b.Currencies) result.TryAdd(entry);
    return result;
}

Price operator-(const Price& a, const Price& b) {
    Price result(a);
    // With 5 Bills in a and entries of 3 and 4 Bills in b, the first step leaves 2 and the second
    // stops at 0.
    for (const Currency& entry : b.Currencies) result.TryReduce(entry);
    return result;
}

Price operator*(const Price& a, std::uint64_t m) {
    return Scaled(a, [m](std::uint64_t amount) { return amount * m; });
}

Price operator*(const Price& a, double m) {
    return Scaled(a, [m](std::uint64_t amount) {
        // An amount of 7 times 0.5 is 3.5 and becomes 3. Amounts above 2^53 may lose their lowest
        // digits in the conversion to double.
        return MathExtensions::ToUInt64Saturated(static_cast<double>(amount) * m);
    });
}

Price operator*(const Price& a, std::int32_t m) {
    // A factor of -1 becomes 2^64 - 1, so an amount of 5 turns into 2^64 - 5.
    return a * static_cast<std::uint64_t>(static_cast<std::int64_t>(m));
}

bool operator>(const Price& a, const Price& b) {
    // The check for entries is needed because the walk passes for an empty b. This is not the
    // opposite of <=: with amounts of 5 and 1 against 3 and 2 in the same two currencies, both are
    // false.
    return !b.Currencies.empty() && EveryCurrencyOfB(a, b, [](auto x, auto y) { return x > y; });
}

bool operator<(const Price& a, const Price& b) {
    return !b.Currencies.empty() && EveryCurrencyOfB(a, b, [](auto x, auto y) { return x < y; });
}

bool operator>=(const Price& a, const Price& b) {
    return EveryCurrencyOfB(a, b, [](auto x, auto y) { return x >= y; });
}

bool operator<=(const Price& a, const Price& b) {
    return EveryCurrencyOfB(a, b, [](auto x, auto y) { return x <= y; });
}

bool operator==(const Price& a, const Price& b) {
    if (&a == &b) return true;
    // Entries are counted even at amount 0, so a price with one zero entry differs from a price
    // without entries, though IsEmpty holds for both.
    if (a.Currencies.size() != b.Currencies.size()) return false;
    for (const Currency& entry : a.Currencies) {
        bool matched = false;
        for (const Currency& other : b.Currencies) {
            if (other.Id() == entry.Id() && other.Amount() == entry.Amount()) {
                matched = true;
                break;
            }
        }
        if (!matched) return false;
    }
    return true;
}

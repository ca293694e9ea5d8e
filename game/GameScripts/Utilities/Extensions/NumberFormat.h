#pragma once
// Culture-invariant decimal texts rounded the way the game's number formats round: half away from zero on the
// decimal digits. Custom formats of a float or double first keep 7 or 15 significant digits and round those,
// standard fixed formats round the exact value.
#include <cstdint>
#include <string>

class NumberFormat {
public:
    static constexpr int Exact = 0;
    static constexpr int SingleDigits = 7;
    static constexpr int DoubleDigits = 15;

    // v with `decimals` decimals, after keeping `significantDigits` (Exact: all); with optionalDecimals,
    // trailing zeros of the fraction and a bare point are dropped ("0.#"). Zero is never written with a sign.
    static std::string Fixed(double v, int significantDigits, int decimals, bool optionalDecimals);
    // At least two digits, the sign in front: -1 gives "-01".
    static std::string TwoDigits(std::int64_t v);
};

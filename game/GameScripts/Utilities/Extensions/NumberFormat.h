#pragma once
// Decimal texts rounded the way the game's number formats round: half away from zero on the decimal digits.
// Custom formats of a float or double first keep 7 or 15 significant digits and round those, standard fixed
// formats round the exact value. The culture gives the decimal separator.
#include <cstdint>
#include <string>

#include "engine/text/Culture.h"

class NumberFormat {
public:
    static constexpr int Exact = 0;
    static constexpr int SingleDigits = 7;
    static constexpr int DoubleDigits = 15;

    // v with `decimals` decimals, after keeping `significantDigits` (Exact: all); with optionalDecimals,
    // trailing zeros of the fraction and a bare point are dropped ("0.#"). Zero is never written with a sign.
    static std::string Fixed(double v, int significantDigits, int decimals, bool optionalDecimals,
                             const engine::Culture& culture);
    // The general form with `significantDigits` digits (at least 1): plain digits while the exponent is below
    // the digit count and above -5, otherwise the exponent form with at least two exponent digits
    // ("1E+07", "1.234568E+08", "1E-05"); trailing zeros of the fraction are dropped.
    static std::string General(double v, int significantDigits, const engine::Culture& culture);
    // A float as views write it: the general form with seven digits in the current culture (3 gives "3",
    // 2.5 gives "2.5").
    static std::string Float(float v);
    // At least two digits, the sign in front: -1 gives "-01".
    static std::string TwoDigits(std::int64_t v);
};

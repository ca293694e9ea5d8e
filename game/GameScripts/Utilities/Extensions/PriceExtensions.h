#pragma once
#include "game/GameScripts/Common/Price.h"

class PriceExtensions {
public:
    // a + (b - a) x clamp(t, 0, 1) with truncated amounts: never below a in a currency of a; a currency only
    // in b is appended with trunc(b x t).
    static Price Lerp(const Price& a, const Price& b, float t);
};

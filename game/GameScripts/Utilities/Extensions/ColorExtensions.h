/*
 * Builds a copy of a colour with its alpha replaced.
 */
#pragma once
#include "engine/math/Color.h"

class ColorExtensions {
public:
    static engine::Color SetA(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};

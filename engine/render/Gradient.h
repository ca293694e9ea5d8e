#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended between keys or held (fixed) up to each key.
#include <cstdint>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"

namespace engine {

class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };

    struct ColorKey {
        Color color = Color::White;
        float time = 0;
        void VisitFields(FieldVisitor& v);
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
        void VisitFields(FieldVisitor& v);
    };

    // Opaque white from 0 to 1.
    Gradient();

    // Keys are kept in time order; times outside 0..1 are clamped into it. An empty list keeps evaluation at
    // white (colour) or 1 (alpha).
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }
    void SetColorKeys(std::vector<ColorKey> keys);
    void SetAlphaKeys(std::vector<AlphaKey> keys);
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    // t is clamped to 0..1. Blend interpolates linearly between the keys around t; Fixed takes the first key
    // at or after t. Before the first key and after the last the end key holds.
    Color Evaluate(float t) const;

    bool operator==(const Gradient& o) const;

    void VisitFields(FieldVisitor& v);

private:
    Color EvaluateColor(float t) const;
    float EvaluateAlpha(float t) const;
    void Normalize();

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;
};

template <>
struct EnumTraits<Gradient::Mode> : EnumRange<0, 1> {};

}  // namespace engine

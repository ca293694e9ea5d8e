/*
 * Blends colour and alpha over 0 to 1 from two independent key lists. The setters and reading
 * finish with Normalize, which clamps and sorts the keys, since Sample depends on their order.
 * Evaluate samples both lists through that one template and joins the results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"

namespace engine {
namespace {

// The value of keys (sorted by time) at t, for either kind of key.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Get get) {
    // An empty list gives the caller's fallback: white for colour, 1 for alpha.
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // With t strictly between the first and last key times, the search always finds a key, and
    // that key has one before it.
    auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    // Fixed mode takes the key at or after t, not the one before: with keys at 0, 0.5 and 1, t =
    // 0.2 gives the value of the key at 0.5.
    if (mode == Gradient::Mode::Fixed || next->time == t) return get(*next);
    const Key& a = *(next - 1);
    float span = next->time - a.time;
    // The fraction of the way between the two keys: t = 0.35 between 0.2 and 0.8 gives 0.25.
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) + (get(*next) - get(a)) * f;
}

}  // namespace

void Gradient::ColorKey::VisitFields(FieldVisitor& v) {
    Field(v, "color", color);
    Field(v, "time", time);
}

void Gradient::AlphaKey::VisitFields(FieldVisitor& v) {
    Field(v, "alpha", alpha);
    Field(v, "time", time);
}

Gradient::Gradient()
    : colorKeys{{Color::White, 0}, {Color::White, 1}}, alphaKeys{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    Normalize();
}

void Gradient::SetColorKeys(std::vector<ColorKey> keys) {
    colorKeys = std::move(keys);
    Normalize();
}

void Gradient::SetAlphaKeys(std::vector<AlphaKey> keys) {
    alphaKeys = std::move(keys);
    Normalize();
}

Color Gradient::EvaluateColor(float t) const {
    return Sample(colorKeys, t, mode, Color::White, [](const ColorKey& k) { return k.color; });
}

float Gradient::EvaluateAlpha(float t) const {
    return Sample(alphaKeys, t, mode, 1.0f, [](const AlphaKey& k) { return k.alpha; });
}

Color Gradient::Evaluate(float t) const {
    t = Math::Clamp01(t);
    Color c = EvaluateColor(t);
    // Replaces whatever alpha the colour keys carried; only the alpha keys decide it.
    c.a = EvaluateAlpha(t);
    return c;
}

bool Gradient::operator==(const Gradient& o) const {
    // Comparing the sizes first keeps the shared index valid in both lists below. Times and values
    // must match exactly.
    if (mode != o.mode || colorKeys.size() != o.colorKeys.size() || alphaKeys.size() != o.alphaKeys.size()) {
        return false;
    }
    for (std::size_t i = 0; i < colorKeys.size(); ++i) {
        if (colorKeys[i].time != o.colorKeys[i].time || colorKeys[i].color != o.colorKeys[i].color) return false;
    }
    for (std::size_t i = 0; i < alphaKeys.size(); ++i) {
        if (alphaKeys[i].time != o.alphaKeys[i].time || alphaKeys[i].alpha != o.alphaKeys[i].alpha) return false;
    }
    return true;
}

void Gradient::Normalize() {
    // Clamping comes before sorting, so keys given at 1.5 and then 1.2 both become 1 and the
    // stable sort keeps them in that order; the second then supplies the end value.
    for (auto& k : colorKeys) k.time = Math::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Math::Clamp01(k.time);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

void Gradient::VisitFields(FieldVisitor& v) {
    Field(v, "mode", mode);
    Field(v, "colorKeys", colorKeys);
    Field(v, "alphaKeys", alphaKeys);
    // Stored keys may be out of order or range, so they are put right once both lists are read.
    if (v.IsReading()) Normalize();
}

}  // namespace engine

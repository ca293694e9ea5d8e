#pragma once
// A font in which every character is half the font size wide (bold ones 0.6), inline sprites a full font
// size, and lines 1.25 font sizes high, so that measured texts are easy to work out by hand.
#include "engine/ui/IFontMetrics.h"

namespace engine {

class FixedFontMetrics final : public IFontMetrics {
public:
    static constexpr float AdvanceRatio = 0.5f;
    static constexpr float BoldAdvanceRatio = 0.6f;
    static constexpr float LineHeightRatio = 1.25f;

    float Advance(char32_t, float fontSize, bool bold) const override {
        return fontSize * (bold ? BoldAdvanceRatio : AdvanceRatio);
    }
    float SpriteAdvance(float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override { return fontSize * LineHeightRatio; }
};

}  // namespace engine

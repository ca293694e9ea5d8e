#pragma once
// How large text is drawn: advances of characters and the height of a line, at a font size. Text labels
// measure through it; the game's runs use the real font's (FontFileMetrics), tests FixedFontMetrics.
namespace engine {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t character, float fontSize, bool bold) const = 0;
    // An inline sprite (<sprite=N>) takes this much width.
    virtual float SpriteAdvance(float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;
};

}  // namespace engine

#pragma once
// The window's font: DejaVu Sans and DejaVu Sans Bold through SDL2_ttf, opened at one pixel size. It measures
// (IFontMetrics: advances and line height at that size, scaled to each font size) and gives the glyphs'
// pictures (IGlyphSource), drawn into the UI's coverage atlas as characters are first met; the drawer uploads
// the atlas when it has changed. SDL2_ttf needs no video, so it measures without a display too.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/CoverageAtlas.h"
#include "engine/draw/IGlyphSource.h"
#include "engine/ui/IFontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFont final : public IFontMetrics, public IGlyphSource {
public:
    static constexpr int DrawnPixelSize = 48;

    // None when a font file does not open; reason then names it. The atlas must outlive the font.
    static std::unique_ptr<TtfFont> Open(const std::string& regularFile, const std::string& boldFile,
                                         CoverageAtlas& atlas, std::string& reason);
    // The system's DejaVu Sans files.
    static std::unique_ptr<TtfFont> OpenDejaVu(CoverageAtlas& atlas, std::string& reason);
    ~TtfFont() override;

    float Advance(char32_t character, float fontSize, bool bold) const override;
    float SpriteAdvance(float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override;

    float PixelSize() const override { return static_cast<float>(DrawnPixelSize); }
    float Ascent() const override { return ascent; }
    bool Find(char32_t character, bool bold, Glyph& out) override;

private:
    explicit TtfFont(CoverageAtlas& atlas) : atlas(atlas) {}
    TTF_Font* FontFor(bool bold) const { return bold ? bold_ : regular; }

    TTF_Font* regular = nullptr;
    TTF_Font* bold_ = nullptr;
    float ascent = 0;
    float lineSkip = 0;
    CoverageAtlas& atlas;
    struct Entry {
        bool drawn = false;
        Glyph glyph;
    };
    std::unordered_map<std::uint64_t, Entry> glyphs;  // by character and weight
    mutable std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace engine

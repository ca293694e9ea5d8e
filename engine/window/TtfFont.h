#pragma once
// The window's font: DejaVu Sans and DejaVu Sans Bold through SDL2_ttf, opened at one pixel size. It measures
// (IFontMetrics: advances and line height at that size, scaled to each font size) and gives the glyphs'
// pictures (IGlyphSource) from one atlas that fills as characters are first met; the drawer uploads the atlas
// when it has changed. SDL2_ttf needs no video, so it measures without a display too.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/IGlyphSource.h"
#include "engine/ui/IFontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFont final : public IFontMetrics, public IGlyphSource {
public:
    static constexpr int AtlasSize = 1024;
    static constexpr int DrawnPixelSize = 48;

    // None when a font file does not open; reason then names it.
    static std::unique_ptr<TtfFont> Open(const std::string& regularFile, const std::string& boldFile,
                                         std::string& reason);
    // The system's DejaVu Sans files.
    static std::unique_ptr<TtfFont> OpenDejaVu(std::string& reason);
    ~TtfFont() override;

    float Advance(char32_t character, float fontSize, bool bold) const override;
    float SpriteAdvance(float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override;

    float PixelSize() const override { return static_cast<float>(DrawnPixelSize); }
    float Ascent() const override { return ascent; }
    bool Find(char32_t character, bool bold, Glyph& out) override;

    // One byte of coverage a pixel, rows from the top; Changed until the drawer has taken it.
    const std::vector<std::uint8_t>& AtlasPixels() const { return atlas; }
    bool Changed() const { return changed; }
    void TakeChanges() { changed = false; }

private:
    TtfFont() = default;
    TTF_Font* FontFor(bool bold) const { return bold ? bold_ : regular; }

    TTF_Font* regular = nullptr;
    TTF_Font* bold_ = nullptr;
    float ascent = 0;
    float lineSkip = 0;
    std::vector<std::uint8_t> atlas = std::vector<std::uint8_t>(AtlasSize * AtlasSize);
    bool changed = false;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    struct Entry {
        bool drawn = false;
        Glyph glyph;
    };
    std::unordered_map<std::uint64_t, Entry> glyphs;  // by character and weight
    mutable std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace engine

#pragma once
// The window's font: DejaVu Sans and DejaVu Sans Bold through SDL2_ttf, opened at one pixel size. It gives the
// glyphs' pictures (IGlyphSource), drawn into the UI's coverage atlas as characters are first met; the drawer
// uploads the atlas when it has changed. Text is measured apart from it, in the same files, by
// FontFileMetrics, in the window and headless alike; the glyphs are placed at those advances.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/CoverageAtlas.h"
#include "engine/draw/IGlyphSource.h"
#include "engine/ui/FontFileMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFont final : public IGlyphSource {
public:
    static constexpr int DrawnPixelSize = FontFileMetrics::MeasuredPixelSize;

    // None when a font file does not open; reason then names it. The atlas must outlive the font.
    static std::unique_ptr<TtfFont> Open(const std::string& regularFile, const std::string& boldFile,
                                         CoverageAtlas& atlas, std::string& reason);
    // The system's DejaVu Sans files.
    static std::unique_ptr<TtfFont> OpenDejaVu(CoverageAtlas& atlas, std::string& reason);
    ~TtfFont() override;

    float PixelSize() const override { return static_cast<float>(DrawnPixelSize); }
    float Ascent() const override { return ascent; }
    bool Find(char32_t character, bool bold, Glyph& out) override;

private:
    explicit TtfFont(CoverageAtlas& atlas) : atlas(atlas) {}
    TTF_Font* FontFor(bool bold) const { return bold ? bold_ : regular; }

    TTF_Font* regular = nullptr;
    TTF_Font* bold_ = nullptr;
    float ascent = 0;
    CoverageAtlas& atlas;
    struct Entry {
        bool drawn = false;
        Glyph glyph;
    };
    std::unordered_map<std::uint64_t, Entry> glyphs;  // by character and weight
};

}  // namespace engine

#pragma once
// The real font's measures, read through FreeType alone (no display, no SDL), so that headless runs lay text
// out exactly as the window draws it: advances and the line height of DejaVu Sans and DejaVu Sans Bold (or the
// given files), taken at one pixel size with the font's hinting, in whole pixels, and scaled linearly to each
// font size. Main thread only, like the UI that measures through it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/IFontMetrics.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine {

class FontFileMetrics final : public IFontMetrics {
public:
    static constexpr int MeasuredPixelSize = 48;
    static constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

    // None when a file does not open as a font; reason then names it.
    static std::unique_ptr<FontFileMetrics> Open(const std::string& regularFile, const std::string& boldFile,
                                                 std::string& reason);
    static std::unique_ptr<FontFileMetrics> OpenDejaVu(std::string& reason);
    static std::string DejaVuRegular() { return std::string(DejaVuFolder) + "DejaVuSans.ttf"; }
    static std::string DejaVuBold() { return std::string(DejaVuFolder) + "DejaVuSans-Bold.ttf"; }
    ~FontFileMetrics() override;
    FontFileMetrics(const FontFileMetrics&) = delete;
    FontFileMetrics& operator=(const FontFileMetrics&) = delete;

    float Advance(char32_t character, float fontSize, bool bold) const override;
    float SpriteAdvance(float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override { return lineHeight * fontSize / MeasuredPixelSize; }

private:
    FontFileMetrics() = default;

    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold_ = nullptr;
    float lineHeight = 0;  // at MeasuredPixelSize
    mutable std::unordered_map<std::uint64_t, float> advances;  // by character and weight, at MeasuredPixelSize
};

}  // namespace engine

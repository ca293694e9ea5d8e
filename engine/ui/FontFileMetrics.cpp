/*
 * Reads glyph measures through FreeType at one pixel size and scales them to the font size asked
 * for. Open starts the library, loads a regular and a bold face and takes the line height from the
 * regular one. Advance then loads each character on first use and answers from its cache
 * afterwards.
 */
#include "engine/ui/FontFileMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace engine {

namespace {

FT_Face OpenFace(FT_Library library, const std::string& file, std::string& reason) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        reason = "the font " + file + " does not open";
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, FontFileMetrics::MeasuredPixelSize) != 0) {
        reason = "the font " + file + " cannot be sized";
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

}  // namespace

std::unique_ptr<FontFileMetrics> FontFileMetrics::Open(const std::string& regularFile, const std::string& boldFile,
                                                       std::string& reason) {
    // From here on the object owns the library and faces, so each early return frees what was
    // opened so far through the destructor.
    std::unique_ptr<FontFileMetrics> f(new FontFileMetrics());
    if (FT_Init_FreeType(&f->library) != 0) {
        f->library = nullptr;
        reason = "FreeType does not start";
        return nullptr;
    }
    f->regular = OpenFace(f->library, regularFile, reason);
    if (!f->regular) return nullptr;
    f->bold_ = OpenFace(f->library, boldFile, reason);
    if (!f->bold_) return nullptr;
    // The line's height as the hinted size gives it, in 26.6 fixed point, rounded up to whole pixels.
    f->lineHeight = std::ceil(static_cast<float>(f->regular->size->metrics.height) / 64.0f);
    return f;
}

std::unique_ptr<FontFileMetrics> FontFileMetrics::OpenDejaVu(std::string& reason) {
    return Open(DejaVuRegular(), DejaVuBold(), reason);
}

// The faces go before the library, because FT_Done_FreeType also discards the faces still open in
// it.
FontFileMetrics::~FontFileMetrics() {
    if (regular) FT_Done_Face(regular);
    if (bold_) FT_Done_Face(bold_);
    if (library) FT_Done_FreeType(library);
}

float FontFileMetrics::Advance(char32_t character, float fontSize, bool bold) const {
    // The lowest bit holds the weight, so 'A' (65) is cached under 130 for regular and 131 for
    // bold.
    const std::uint64_t key = (static_cast<std::uint64_t>(character) << 1) | (bold ? 1 : 0);
    auto it = advances.find(key);
    if (it == advances.end()) {
        FT_Face face = bold ? bold_ : regular;
        float advance = 0;  // a character that fails to load takes no room
        if (FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_DEFAULT) == 0) {
            advance = std::round(static_cast<float>(face->glyph->advance.x) / 64.0f);
        }
        it = advances.emplace(key, advance).first;
    }
    // A cached advance of 30 gives 15 at font size 24.
    return it->second * fontSize / MeasuredPixelSize;
}

}  // namespace engine

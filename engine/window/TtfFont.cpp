/*
 * Draws characters with SDL2_ttf when they are first asked for and remembers each answer, failures
 * too, by character and weight. Open hands out a font only when both files opened. Find then puts
 * each new picture into the shared atlas and returns its place there along with its size and
 * offset from the pen.
 */
#include "engine/window/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/events/Log.h"

namespace engine {

namespace {

// The lowest bit is the weight and the rest the character: 'A' (65) is 130 regular and 131 bold.
std::uint64_t Key(char32_t c, bool bold) { return (static_cast<std::uint64_t>(c) << 1) | (bold ? 1 : 0); }

}  // namespace

std::unique_ptr<TtfFont> TtfFont::Open(const std::string& regularFile, const std::string& boldFile,
                                       CoverageAtlas& atlas, std::string& reason) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        reason = std::string("SDL2_ttf does not start (") + TTF_GetError() + ")";
        return nullptr;
    }
    // From here on an early return closes what was opened, through the destructor.
    std::unique_ptr<TtfFont> f(new TtfFont(atlas));
    f->regular = TTF_OpenFont(regularFile.c_str(), DrawnPixelSize);
    if (!f->regular) {
        reason = "the font " + regularFile + " does not open (" + TTF_GetError() + ")";
        return nullptr;
    }
    f->bold_ = TTF_OpenFont(boldFile.c_str(), DrawnPixelSize);
    if (!f->bold_) {
        reason = "the font " + boldFile + " does not open (" + TTF_GetError() + ")";
        return nullptr;
    }
    // The regular face's ascent places the bold glyphs as well.
    f->ascent = static_cast<float>(TTF_FontAscent(f->regular));
    return f;
}

std::unique_ptr<TtfFont> TtfFont::OpenDejaVu(CoverageAtlas& atlas, std::string& reason) {
    return Open(FontFileMetrics::DejaVuRegular(), FontFileMetrics::DejaVuBold(), atlas, reason);
}

TtfFont::~TtfFont() {
    if (regular) TTF_CloseFont(regular);
    if (bold_) TTF_CloseFont(bold_);
}

bool TtfFont::Find(char32_t character, bool bold, Glyph& out) {
    const std::uint64_t key = Key(character, bold);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) {
        out = it->second.glyph;
        return it->second.drawn;
    }
    // The entry exists, undrawn, before the work starts, so a failure below is remembered and the
    // character is not tried again.
    Entry& entry = glyphs[key];
    TTF_Font* font = FontFor(bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // A character without ink, such as a space, has an empty box and counts as not drawn.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &advance) != 0 ||
        maxx <= minx || maxy <= miny) {
        return false;
    }
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), SDL_Color{255, 255, 255, 255});
    if (!drawn) return false;
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel on any machine.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return false;
    // The rendered glyph is a box of the font's full height whose left edge is the pen, kept whole.
    SDL_LockSurface(surface);
    std::optional<Rect> at = atlas.Add(static_cast<const std::uint8_t*>(surface->pixels) + 3, surface->w, surface->h,
                                       surface->pitch, 4);
    const int w = surface->w, h = surface->h;
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!at) return false;
    // The picture spans the whole line box: from the pen, top at the font's ascent above the baseline.
    entry.glyph.uv = *at;
    entry.glyph.left = 0;
    entry.glyph.top = ascent;
    entry.glyph.width = static_cast<float>(w);
    entry.glyph.height = static_cast<float>(h);
    entry.drawn = true;
    out = entry.glyph;
    return true;
}

}  // namespace engine

/*
 * Turns label markup into runs of equally styled text, and converts between UTF-8 and code points.
 * Parse cuts the input at '<' and offers each bracketed piece to Parser::Tag, which updates the
 * style state or appends a sprite. What Tag refuses is decoded as plain text and added to the run
 * that Parser::Current picks for the present style. StripTags reuses Parse and encodes the runs'
 * text again.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a sequence,
        // such as a stray continuation byte. A sequence whose last byte would lie past the end
        // counts as broken too, and decoding resumes one byte later.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
            out.push_back(U'\uFFFD');  // a broken sequence shows as one replacement character
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. C3 A9 gives 3, then 3 << 6 | 0x29, which is U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Appends one code point as UTF-8, with the length chosen by how many bits it needs. U+20AC falls
// below 0x10000 and becomes E2 82 AC.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote character from counting as both its opening and closing
    // quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Style state while parsing. Colours and gradients are stacks, so a closing tag brings back the
// enclosing value; bold is a depth, so nested <b> tags need as many closings.
struct Parser {
    const Color& baseColor;
    std::vector<RichText::Run> runs;
    std::vector<Color> colors;
    std::vector<std::string> gradients;
    int bold = 0;

    RichText::Run& Current() {
        Color color = colors.empty() ? baseColor : colors.back();
        std::string gradient = gradients.empty() ? std::string() : gradients.back();
        // A run is extended only while its style matches, and a sprite's run never takes text.
        // Runs are thus created when text arrives, and an empty <b></b> leaves none behind.
        if (runs.empty() || runs.back().sprite >= 0 || runs.back().color != color || runs.back().bold != (bold > 0) ||
            runs.back().gradient != gradient) {
            runs.push_back({{}, color, bold > 0, -1, gradient});
        }
        return runs.back();
    }

    // Applies a tag; false when it is no tag this parser knows.
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        // A surplus closing tag is consumed but the depth stays at 0, so a later <b> still turns
        // bold on.
        if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, true;
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag == "/gradient") {
            if (!gradients.empty()) gradients.pop_back();
            return true;
        }
        auto eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = tag.substr(0, eq);
        std::string_view value = Unquote(tag.substr(eq + 1));
        if (name == "color") {
            Color c;
            if (!Color::TryParseHtml(value, c)) return false;
            colors.push_back(c);
            return true;
        }
        if (name == "gradient") {
            gradients.emplace_back(value);
            return true;
        }
        if (name == "sprite") {
            int index = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
            // The whole value has to be a non-negative number: "3x", "-1" or nothing at all makes
            // the tag plain text.
            if (ec != std::errc() || end != value.data() + value.size() || index < 0) return false;
            Color color = colors.empty() ? baseColor : colors.back();
            runs.push_back({{}, color, bold > 0, index, {}});
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Color& baseColor, bool richText) {
    Parser p{baseColor, {}, {}, {}, 0};
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos && p.Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Starting the search at i + 1 steps over a '<' that was refused as a tag, so the loop
        // always advances. In "<b>c<x>d" the bold run first gets "c", then "<x>d", and ends as
        // "c<x>d".
        auto next = richText ? text.find('<', i + 1) : std::string_view::npos;
        if (next == std::string_view::npos) next = text.size();
        std::u32string part = DecodeUtf8(text.substr(i, next - i));
        p.Current().text += part;
        i = next;
    }
    return std::move(p.runs);
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text, Color::White, true)) {
        for (char32_t c : run.text) Encode(c, out);
    }
    return out;
}

}  // namespace engine

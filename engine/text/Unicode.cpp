/*
 * Wraps ICU's UTF-8 macros and character properties behind char32_t. Decoding turns ICU's negative
 * error value into Invalid, and the property functions test for Invalid before asking ICU.
 */
#include "engine/text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

// The index must be below text.size(), because U8_NEXT reads the first byte without checking.
char32_t Unicode::Next(std::string_view text, std::size_t& i) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto length = static_cast<std::int64_t>(text.size());
    auto at = static_cast<std::int64_t>(i);
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    i = static_cast<std::size_t>(at);
    return c < 0 ? Invalid : static_cast<char32_t>(c);
}

// A value that UTF-8 cannot encode, such as a surrogate or Invalid, sets the error flag and leaves
// the text unchanged.
void Unicode::Append(std::string& text, char32_t codePoint) {
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
    if (!error) text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

bool Unicode::IsUpper(char32_t codePoint) { return codePoint != Invalid && u_isupper(static_cast<UChar32>(codePoint)); }

char32_t Unicode::ToLower(char32_t codePoint) {
    return codePoint == Invalid ? codePoint : static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

bool Unicode::IsWhiteSpace(char32_t codePoint) {
    return codePoint != Invalid && u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

}  // namespace engine

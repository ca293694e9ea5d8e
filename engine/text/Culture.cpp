/*
 * Finds a culture's decimal separator through ICU and keeps the process's current culture in one
 * slot. On the first call to Current with an empty slot, the locale name from the environment goes
 * through FromLocale and the result is stored. SetCurrent fills or replaces the same slot, so
 * calling it first means the environment is not consulted. The slot has no lock.
 */
#include "engine/text/Culture.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "engine/events/Log.h"

namespace engine {
namespace {

std::optional<Culture>& CurrentSlot() {
    static std::optional<Culture> current;
    return current;
}

// An unset variable gives an empty view, so callers treat unset and empty alike.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromLocale(std::string_view localeName) {
    // "de_DE.UTF-8@euro": the code set and the modifier say nothing about the number conventions.
    std::string_view language = localeName.substr(0, localeName.find_first_of(".@"));
    // A name that is only a code set, such as ".UTF-8", ends up here too.
    if (language.empty() || language == "C" || language == "POSIX") return Invariant();

    Culture culture;
    culture.name = std::string(language);
    // The symbols that go with the digits 0 to 9, which the game writes in every culture.
    const std::string id = culture.name + "@numbers=latn";
    // ICU functions do nothing when handed a failed status, so one variable carries the first
    // error to the check below.
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, id.c_str(), nullptr, &status);
    std::array<UChar, 16> symbol{};
    std::int32_t length = 0;
    if (U_SUCCESS(status)) {
        length = unum_getSymbol(format, UNUM_DECIMAL_SEPARATOR_SYMBOL, symbol.data(), symbol.size(), &status);
    }
    // Closed before the status is checked, so that the failure path releases the formatter too.
    if (format != nullptr) unum_close(format);
    std::array<char, 64> utf8{};
    std::int32_t utf8Length = 0;
    if (U_SUCCESS(status)) u_strToUTF8(utf8.data(), utf8.size(), &utf8Length, symbol.data(), length, &status);
    if (U_FAILURE(status) || utf8Length == 0) {
        Log::Warning("The number conventions of the locale '{}' are unknown ({}); numbers are written with a point.",
                     culture.name, u_errorName(status));
        // Keeps the locale's name, with the point that the member starts with.
        return culture;
    }
    culture.decimalSeparator.assign(utf8.data(), static_cast<std::size_t>(utf8Length));
    return culture;
}

std::string Culture::EnvironmentLocale() {
    // The first non-empty variable wins: with LC_ALL empty and LANG "de_DE.UTF-8", LC_NUMERIC is
    // tried before LANG.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (std::string_view value = Variable(variable); !value.empty()) return std::string(value);
    }
    return {};
}

const Culture& Culture::Current() {
    std::optional<Culture>& current = CurrentSlot();
    if (!current) current = FromLocale(EnvironmentLocale());
    return *current;
}

void Culture::SetCurrent(Culture culture) { CurrentSlot() = std::move(culture); }

}  // namespace engine

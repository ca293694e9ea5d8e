#pragma once
// The number conventions of a culture, as far as the game's number texts use them: the decimal separator.
// Digits stay 0 to 9 in every culture. The device's culture comes from the POSIX locale of the environment
// (LC_ALL, else LC_NUMERIC, else LANG); the invariant culture writes a point. Texts that are read back by
// programs (save files, analytics, logs) never use the current culture.
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    static const Culture& Invariant();
    // The culture of a POSIX locale name such as "de_DE.UTF-8"; empty, "C" and "POSIX" give the invariant one,
    // a language the culture data does not know gives its root conventions (a point).
    static Culture FromLocale(std::string_view localeName);
    // The locale name the environment gives the number conventions (LC_ALL, else LC_NUMERIC, else LANG).
    static std::string EnvironmentLocale();

    // The device's culture: the environment's at first use, until SetCurrent replaces it.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    // The locale without code set and modifier ("de_DE"); empty for the invariant culture.
    const std::string& Name() const { return name; }
    const std::string& DecimalSeparator() const { return decimalSeparator; }

private:
    Culture() = default;

    std::string name;
    std::string decimalSeparator = ".";
};

}  // namespace engine

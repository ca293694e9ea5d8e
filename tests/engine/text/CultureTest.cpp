/*
 * Checks two separate steps: turning a locale name into a culture name and decimal separator, and
 * picking the locale name from the environment. The second step changes real environment
 * variables, so each case runs inside a scope object that puts the old values back before the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Culture.h"

using engine::Culture;

TEST(Culture, ALocaleNameGivesItsDecimalSeparator) {
    struct Case {
        const char* locale;
        const char* name;
        const char* separator;
    };
    // The culture name is what comes before the dot or the @: de_AT.UTF-8@euro becomes de_AT. C
    // and POSIX name no culture, so their name is empty.
    const std::vector<Case> cases = {
        {"", "", "."},
        {"C", "", "."},
        {"POSIX", "", "."},
        {"C.UTF-8", "", "."},
        {"en_US.UTF-8", "en_US", "."},
        {"de_DE.UTF-8", "de_DE", ","},
        {"de_AT.UTF-8@euro", "de_AT", ","},
        {"fr_FR", "fr_FR", ","},
        {"ru_RU.KOI8-R", "ru_RU", ","},
        {"ar_EG.UTF-8", "ar_EG", "."},  // with the digits 0 to 9
        {"xx_YY.UTF-8", "xx_YY", "."},  // unknown: the root conventions
    };
    for (const Case& c : cases) {
        Culture culture = Culture::FromLocale(c.locale);
        EXPECT_EQ(culture.Name(), c.name) << c.locale;
        EXPECT_EQ(culture.DecimalSeparator(), c.separator) << c.locale;
    }
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), ".");
}

namespace {

// Sets the locale variables for a scope and restores them.
class LocaleVariables {
public:
    explicit LocaleVariables(const std::map<std::string, std::optional<std::string>>& values) {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* old = std::getenv(name);
            // An unset variable is saved as no value, which differs from an empty one; the
            // destructor then unsets it again.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            // A variable the case leaves out is unset, not left alone, so the locale of the
            // machine running the tests cannot decide the result.
            Set(name, it == values.end() ? std::nullopt : it->second);
        }
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved) Set(name.c_str(), value);
    }

private:
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::map<std::string, std::optional<std::string>> saved;
};

}  // namespace

TEST(Culture, TheEnvironmentNamesTheLocaleOfNumbers) {
    struct Case {
        std::map<std::string, std::optional<std::string>> variables;
        const char* locale;
    };
    // LC_ALL wins over LC_NUMERIC, and that over LANG.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}, {"LC_ALL", "C"}}, "C"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", ""}, {"LC_ALL", ""}}, "de_DE.UTF-8"},  // empty ones are unset
    };
    for (const Case& c : cases) {
        LocaleVariables scope(c.variables);
        EXPECT_EQ(Culture::EnvironmentLocale(), c.locale);
    }
}

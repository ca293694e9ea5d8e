/*
 * Turns a currency id into its name through a switch.
 */
#include "game/GameScripts/Currency/CurrencyId.h"

#include <string>

std::string ToString(CurrencyId id) {
    switch (id) {
        case CurrencyId::Bills: return "Bills";
        case CurrencyId::Intel: return "Intel";
        case CurrencyId::Gems: return "Gems";
        case CurrencyId::Experience: return "Experience";
    }
    // Reached only by a cast value, such as 7, which gives "7".
    return std::to_string(static_cast<std::int32_t>(id));
}

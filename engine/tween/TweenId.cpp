/*
 * Words a tween id for reading, marking its kind: integer 7 prints as 7, text 7 in quotes, object
 * 7 as object #7.
 */
#include "engine/tween/TweenId.h"

#include <fmt/format.h>

namespace engine {

std::string TweenId::ToString() const {
    switch (kind) {
        case Kind::None:
            return "none";
        case Kind::Integer:
            return fmt::format("{}", number);
        case Kind::Text:
            return fmt::format("\"{}\"", text);
        case Kind::Object:
            return fmt::format("object #{}", number);
        case Kind::Address:
            return fmt::format("object at {:#x}", static_cast<std::uint64_t>(number));
    }
    // Reached only by a value outside the enum.
    return "none";
}

}  // namespace engine

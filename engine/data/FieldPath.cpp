/*
 * Appends each segment to one buffer, so callers add them from the outermost inwards:
 * Field("levels"), Index(2), Field("name").
 */
#include "engine/data/FieldPath.h"

#include <iterator>

namespace engine {

void FieldPath::Field(std::string_view name) {
    if (name.empty()) return;
    fmt::format_to(std::back_inserter(text), "{}{}", text.size() == 0 ? "" : ".", name);
}

void FieldPath::Index(std::size_t index) { fmt::format_to(std::back_inserter(text), "[{}]", index); }

}  // namespace engine

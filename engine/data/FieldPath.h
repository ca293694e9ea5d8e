#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// The path of a field inside a document as problems name it: "stats.levels[2].name". Fields are joined by
// dots and list elements are indexed; an empty field name (the root, or a list entry) adds nothing.
class FieldPath {
public:
    void Field(std::string_view name);
    void Index(std::size_t index);
    std::string Text() const { return fmt::to_string(text); }

private:
    fmt::memory_buffer text;
};

}  // namespace engine

#pragma once
// Named two-colour presets that <gradient="Name"> tags refer to: the top colour fades into the bottom one
// over each line. Presets are designer data, registered at load.
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class TextGradients {
public:
    struct Preset {
        Color top = Color::White;
        Color bottom = Color::White;
    };

    static void Register(std::string name, const Preset& preset);
    // None when no preset has that name.
    static const Preset* Find(std::string_view name);
    static void Clear();
};

}  // namespace engine

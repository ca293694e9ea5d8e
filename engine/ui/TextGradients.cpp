/*
 * Keeps the gradient presets in one map shared by the whole program; registering a name again
 * replaces its preset.
 */
#include "engine/ui/TextGradients.h"

namespace engine {

namespace {
std::map<std::string, TextGradients::Preset, std::less<>>& Presets() {
    // Built on first use; std::less<> lets Find search by string_view without creating a string.
    static std::map<std::string, TextGradients::Preset, std::less<>> presets;
    return presets;
}
}  // namespace

void TextGradients::Register(std::string name, const Preset& preset) { Presets()[std::move(name)] = preset; }

const TextGradients::Preset* TextGradients::Find(std::string_view name) {
    auto it = Presets().find(name);
    return it == Presets().end() ? nullptr : &it->second;
}

void TextGradients::Clear() { Presets().clear(); }

}  // namespace engine

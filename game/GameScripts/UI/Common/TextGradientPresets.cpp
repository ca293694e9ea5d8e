/*
 * Passes each named preset, as a pair of top and bottom colours, to the engine's gradient
 * registry, which is shared by all labels. Register changes nothing in the object itself, so it
 * can be called again.
 */
#include "game/GameScripts/UI/Common/TextGradientPresets.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/TextGradients.h"

void TextGradientPresets::Preset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Name", Name);
    engine::Field(v, "Top", Top);
    engine::Field(v, "Bottom", Bottom);
}

void TextGradientPresets::Register() const {
    for (const Preset& preset : presets) {
        // A nameless entry is reported and passed over, and the ones after it are still
        // registered.
        if (preset.Name.empty()) {
            engine::Log::Warning("The text gradients '{}' hold a preset without a name; no label can use it.", Name());
            continue;
        }
        engine::TextGradients::Register(preset.Name, {preset.Top, preset.Bottom});
    }
}

void TextGradientPresets::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "presets", presets);
}

ENGINE_REGISTER_TYPE(TextGradientPresets, "TextGradientPresets", "Behaviour")

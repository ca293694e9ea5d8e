/*
 * Looks up a preset's name and uses that lookup as the validity check, so that a play is recorded,
 * logged and journalled only when its preset has a name.
 */
#include "engine/services/Haptics.h"

#include "engine/events/Log.h"

namespace engine {

Haptics::Haptics() : journal("haptics", "haptics.jsonl") {}

const char* Haptics::PresetName(Preset preset) {
    switch (preset) {
        case Preset::Selection: return "Selection";
        case Preset::Success: return "Success";
        case Preset::Warning: return "Warning";
        case Preset::Failure: return "Failure";
        case Preset::LightImpact: return "LightImpact";
        case Preset::MediumImpact: return "MediumImpact";
        case Preset::HeavyImpact: return "HeavyImpact";
    }
    // Reached by a number outside 0 to 6 cast to the enum; Play takes the null as its sign to
    // refuse.
    return nullptr;
}

void Haptics::Play(Preset preset) {
    const char* name = PresetName(preset);
    if (!name) {
        Log::Error("Haptics: {} is not a haptic preset; nothing is played.", static_cast<int>(preset));
        return;
    }
    played.push_back(preset);
    Log::Info("Haptics: {}", name);
    journal.Append("Play", {{"preset", name}, {"number", static_cast<int>(preset)}});
}

}  // namespace engine

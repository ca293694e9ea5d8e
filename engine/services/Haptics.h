#pragma once
// The device's haptics. Headless and on the desktop there is no motor: each preset played is recorded, logged
// and journalled, so that tests and bots can see what a phone would have felt.
#include <vector>

#include "engine/core/World.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class Haptics : public WorldModule {
public:
    // The platform's preset numbers.
    enum class Preset { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5,
                        HeavyImpact = 6 };

    Haptics();
    static Haptics& Get() { return World::Get().Module<Haptics>(); }

    // A value outside the presets is logged as an error and plays nothing.
    void Play(Preset preset);

    const std::vector<Preset>& Played() const { return played; }
    const ServiceJournal& Journal() const { return journal; }
    static const char* PresetName(Preset preset);

private:
    std::vector<Preset> played;
    ServiceJournal journal;
};

}  // namespace engine

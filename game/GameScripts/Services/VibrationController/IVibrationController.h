#pragma once
// The haptics service: plays the device's presets while vibration is on, at most one per cool-down of real
// time shared by all presets; a trigger inside the cool-down is dropped, not queued.
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class IVibrationController : public IService {
public:
    // The switch lives in the saved record.
    virtual bool IsVibroEnabled() const = 0;
    // Flips the switch and raises OnVibroToggled with the new value.
    virtual void ToggleVibro() = 0;
    virtual void TriggerFailure() = 0;
    virtual void TriggerHeavyImpact() = 0;
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerSelection() = 0;
    virtual void TriggerSuccess() = 0;
    virtual void TriggerWarning() = 0;
    virtual engine::Event<bool>& OnVibroToggled() = 0;
};

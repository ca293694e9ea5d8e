#pragma once
// Sits beneath the services locator. The cool-down runs on unscaled time, so haptics go on while the world
// is paused.
#include "engine/core/Behaviour.h"
#include "engine/services/Haptics.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"

class IPlayerProgressManager;

class VibrationController : public engine::Behaviour, public IVibrationController {
public:
    bool IsVibroEnabled() const override;
    void ToggleVibro() override;
    // Set the switch without an event.
    void EnableVibro();
    void DisableVibro();

    void TriggerFailure() override { Trigger(engine::Haptics::Preset::Failure); }
    void TriggerHeavyImpact() override { Trigger(engine::Haptics::Preset::HeavyImpact); }
    void TriggerLightImpact() override { Trigger(engine::Haptics::Preset::LightImpact); }
    void TriggerMediumImpact() override { Trigger(engine::Haptics::Preset::MediumImpact); }
    void TriggerSelection() override { Trigger(engine::Haptics::Preset::Selection); }
    void TriggerSuccess() override { Trigger(engine::Haptics::Preset::Success); }
    void TriggerWarning() override { Trigger(engine::Haptics::Preset::Warning); }
    engine::Event<bool>& OnVibroToggled() override { return onVibroToggled; }

    float Delay() const { return delay; }
    float CurrentDelay() const { return currentDelay; }

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress) { playerProgressManager = progress; }

    void Trigger(engine::Haptics::Preset preset);
    // None (logged) before the progress service is injected.
    bool* Switch() const;

    float delay = 0.05f;
    float currentDelay = 0;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Event<bool> onVibroToggled;
};

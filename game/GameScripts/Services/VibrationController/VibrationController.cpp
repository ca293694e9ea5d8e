/*
 * Gates haptic presets behind a saved switch and a cool-down. Each trigger ends in Trigger, which
 * asks the switch first and then the timer that Update counts down. The switch is not cached here:
 * reads and writes go straight to the progress record, so the progress service has to be injected
 * first.
 */
#include "game/GameScripts/Services/VibrationController/VibrationController.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

// Points into the progress record itself, so a write through it changes the saved value; callers
// must check for null.
bool* VibrationController::Switch() const {
    if (playerProgressManager) return &playerProgressManager->PlayerProgress().IsVibroEnabled;
    engine::Log::Error("VibrationController on '{}': no progress service, the vibration switch is out of reach.",
                       Name());
    return nullptr;
}

bool VibrationController::IsVibroEnabled() const {
    bool* enabled = Switch();
    return enabled && *enabled;
}

void VibrationController::ToggleVibro() {
    bool* enabled = Switch();
    // Without the progress service nothing flips and no event is raised.
    if (!enabled) return;
    *enabled = !*enabled;
    onVibroToggled.Raise(*enabled);
}

void VibrationController::EnableVibro() {
    if (bool* enabled = Switch()) *enabled = true;
}

void VibrationController::DisableVibro() {
    if (bool* enabled = Switch()) *enabled = false;
}

void VibrationController::Update() {
    if (currentDelay > 0) currentDelay -= engine::Time::UnscaledDeltaTime();
}

void VibrationController::Trigger(engine::Haptics::Preset preset) {
    // With a delay of 0.05 and frames of 0.02 s the timer runs 0.05, 0.03, 0.01, -0.01, so the
    // third update lets the next preset through.
    if (!IsVibroEnabled() || currentDelay > 0) return;
    engine::Haptics::Get().Play(preset);
    currentDelay = delay;
}

void VibrationController::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "delay", delay);
}

REGISTER_INJECTION(VibrationController, void)
ENGINE_REGISTER_TYPE(VibrationController, "VibrationController", "Behaviour")

// The vibration switch and the presets the device played, or null without the service.
REGISTER_RUN_SUMMARY_SECTION("vibration", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* vibration = locator ? locator->GetService<IVibrationController>() : nullptr;
    if (!vibration) return nullptr;
    nlohmann::json played = nlohmann::json::array();
    for (engine::Haptics::Preset preset : engine::Haptics::Get().Played()) played.push_back(engine::Haptics::PresetName(preset));
    return {{"enabled", vibration->IsVibroEnabled()}, {"hapticsPlayed", played}};
});

/*
 * Shows the sound and vibration settings as switches and flips them on click, pausing the world
 * while the window is open. The services hold the real state: a click toggles the service first,
 * then the switch is redrawn from what the service reports. SignEvents and RemoveEvents make and
 * drop the button subscriptions, while Open and Close handle the switches and the time scale.
 */
#include "game/GameScripts/UI/Settings/SettingsWindow.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Services/SoundManager/ISoundManager.h"
#include "game/GameScripts/Services/TimeController/ITimeController.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/Toggle.h"

ENGINE_REGISTER_TYPE(SettingsWindow, "SettingsWindow", "UIWindow")
REGISTER_INJECTION(SettingsWindow, void)

namespace {
// Uses the toggles' Now variants, and a window without one of its switches simply skips it.
void SetNow(Toggle* toggle, bool on) {
    if (!toggle) return;
    if (on) toggle->ToggleOnNow(); else toggle->ToggleOffNow();
}
}  // namespace

void SettingsWindow::Construct(engine::Ref<IVibrationController> vibration, engine::Ref<ISoundManager> sound,
                               ITimeController* time) {
    vibrationController = vibration;
    soundManager = sound;
    timeController = time;
}

void SettingsWindow::SetButtons(HyperCasualButton* closeValue, Toggle* soundsValue, Toggle* vibroValue) {
    closeButton = closeValue;
    soundsButton = soundsValue;
    vibroButton = vibroValue;
}

void SettingsWindow::UpdateUISettingsVibroButton() {
    if (IVibrationController* vibration = vibrationController.Get()) SetNow(vibroButton.Get(), vibration->IsVibroEnabled());
}

void SettingsWindow::UpdateUISettingsSoundButton() {
    if (ISoundManager* sound = soundManager.Get()) SetNow(soundsButton.Get(), sound->IsSoundEnabled());
}

// The switches are refreshed on every opening, since the settings may have changed elsewhere while
// the window was closed.
void SettingsWindow::Open() {
    UpdateUISettingsVibroButton();
    UpdateUISettingsSoundButton();
    RequireService(timeController).PauseTime();
}

void SettingsWindow::Close() {
    // Open requires the time controller, but Close tolerates its absence because it also runs at
    // start-up.
    if (timeController) timeController->PlayNormalTime();
}

void SettingsWindow::SignEvents() {
    engine::Ref<SettingsWindow> self(this);
    // The button parameter is auto because the close button and the switches are different types
    // that both offer OnClickUp. A missing button leaves its connection as it was.
    auto on = [&](auto* button, engine::ScopedConnection& connection, void (SettingsWindow::*handler)()) {
        if (button) connection = button->OnClickUp.Connect([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    on(closeButton.Get(), close, &SettingsWindow::OnCloseButtonClick);
    on(vibroButton.Get(), vibro, &SettingsWindow::OnVibroButtonClick);
    on(soundsButton.Get(), sounds, &SettingsWindow::OnSoundButtonClick);
}

void SettingsWindow::RemoveEvents() {
    // All three are cleared, including the close connection that a click may already have dropped.
    close = {};
    vibro = {};
    sounds = {};
}

void SettingsWindow::OnVibroButtonClick() {
    if (IVibrationController* vibration = vibrationController.Get()) vibration->ToggleVibro();
    // Redrawn from the service and not flipped locally, so the switch cannot drift from the stored
    // setting.
    UpdateUISettingsVibroButton();
}

void SettingsWindow::OnSoundButtonClick() {
    if (ISoundManager* sound = soundManager.Get()) sound->ToggleSounds();
    UpdateUISettingsSoundButton();
}

void SettingsWindow::OnCloseButtonClick() {
    // Dropped before the event is raised, so a second click during the closing does not raise it
    // again; SignEvents connects it anew.
    close = {};
    OnCloseButtonClicked.Raise();
}

// The four Display methods move only the switch; the sound and vibration services are not told.
void SettingsWindow::DisplaySoundsOn() {
    if (Toggle* toggle = soundsButton.Get()) toggle->ToggleOn();
}
void SettingsWindow::DisplaySoundsOff() {
    if (Toggle* toggle = soundsButton.Get()) toggle->ToggleOff();
}
void SettingsWindow::DisplayVibroOn() {
    if (Toggle* toggle = vibroButton.Get()) toggle->ToggleOn();
}
void SettingsWindow::DisplayVibroOff() {
    if (Toggle* toggle = vibroButton.Get()) toggle->ToggleOff();
}

void SettingsWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "closeButton", closeButton);
    engine::Field(v, "soundsButton", soundsButton);
    engine::Field(v, "vibroButton", vibroButton);
}

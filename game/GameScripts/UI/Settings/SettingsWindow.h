#pragma once
// The sound and vibration switches. While it is open the world is paused; its close button raises
// OnCloseButtonClicked once per opening (the button's own handler reopens the HUD, which closes this window).
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

class HyperCasualButton;
class ISoundManager;
class ITimeController;
class IVibrationController;
class Toggle;

class SettingsWindow : public UIWindow, public IInjectable {
public:
    engine::Event<> OnCloseButtonClicked;

    void UpdateUISettingsVibroButton();
    void UpdateUISettingsSoundButton();
    void OnVibroButtonClick();
    void OnSoundButtonClick();
    void OnCloseButtonClick();
    void DisplaySoundsOn();
    void DisplaySoundsOff();
    void DisplayVibroOn();
    void DisplayVibroOff();

    Toggle* SoundsButton() const { return soundsButton.Get(); }
    Toggle* VibroButton() const { return vibroButton.Get(); }
    HyperCasualButton* CloseButton() const { return closeButton.Get(); }
    void SetButtons(HyperCasualButton* close, Toggle* sounds, Toggle* vibro);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // After the HUD was closed and the buttons were subscribed.
    void Open() override;
    // Also when the window closes at start-up.
    void Close() override;
    void SignEvents() override;
    void RemoveEvents() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IVibrationController> vibration, engine::Ref<ISoundManager> sound,
                   ITimeController* time);

    engine::Ref<IVibrationController> vibrationController;
    engine::Ref<ISoundManager> soundManager;
    ITimeController* timeController = nullptr;
    engine::Ref<HyperCasualButton> closeButton;
    engine::Ref<Toggle> soundsButton;
    engine::Ref<Toggle> vibroButton;
    engine::ScopedConnection close;
    engine::ScopedConnection vibro;
    engine::ScopedConnection sounds;
};

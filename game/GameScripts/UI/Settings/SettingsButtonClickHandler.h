#pragma once
// The settings' open and close buttons: while enabled, a click opens the settings window (open) or the HUD
// (close), animated.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class HyperCasualButton;
class IUIFactory;
class UIWindow;

class SettingsButtonClickHandler : public engine::Behaviour, public IInjectable {
public:
    HyperCasualButton* Button() const { return button.Get(); }
    void SetButton(HyperCasualButton* value);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    SettingsButtonClickHandler() = default;
    // The window the click opens.
    virtual UIWindow* Target() const = 0;
    IUIFactory* Factory() const { return uiFactory.Get(); }

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> ui) { uiFactory = ui; }

    engine::Ref<HyperCasualButton> button;
    engine::Ref<IUIFactory> uiFactory;
    engine::ScopedConnection click;
};

class SettingsOpenButtonClickHandler : public SettingsButtonClickHandler {
protected:
    UIWindow* Target() const override;
};

class SettingsCloseButtonClickHandler : public SettingsButtonClickHandler {
protected:
    UIWindow* Target() const override;
};

/*
 * Turns a button click into opening a UI window. The base class owns the subscription, which lasts
 * from OnEnable to OnDisable, and the two subclasses differ only in the window that Target
 * returns.
 */
#include "game/GameScripts/UI/Settings/SettingsButtonClickHandler.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Settings/SettingsWindow.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

ENGINE_REGISTER_TYPE(SettingsButtonClickHandler, "SettingsButtonClickHandler", "Behaviour")
REGISTER_INJECTION(SettingsButtonClickHandler, void)
ENGINE_REGISTER_TYPE(SettingsOpenButtonClickHandler, "SettingsOpenButtonClickHandler", "SettingsButtonClickHandler")
ENGINE_REGISTER_TYPE(SettingsCloseButtonClickHandler, "SettingsCloseButtonClickHandler", "SettingsButtonClickHandler")

void SettingsButtonClickHandler::SetButton(HyperCasualButton* value) { button = value; }

// The button is read only here, so one given through SetButton while the component is enabled is
// not listened to until the next enable.
void SettingsButtonClickHandler::OnEnable() {
    HyperCasualButton* clicked = button.Get();
    if (!clicked) return;
    engine::Ref<SettingsButtonClickHandler> self(this);
    click = clicked->OnClickUp.Connect([self] {
        if (!self) return;
        // The target is looked up on each click, so the UI root and its windows need not exist yet
        // when the handler is enabled.
        if (UIWindow* window = self->Target()) window->OpenAnimated();
    });
}

// Assigning an empty connection drops the old one, so clicks no longer reach the handler.
void SettingsButtonClickHandler::OnDisable() { click = {}; }

void SettingsButtonClickHandler::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "button", button);
}

UIWindow* SettingsOpenButtonClickHandler::Target() const {
    ::UI* root = Factory() ? Factory()->UI() : nullptr;
    return root ? root->SettingsWindow() : nullptr;
}

UIWindow* SettingsCloseButtonClickHandler::Target() const {
    ::UI* root = Factory() ? Factory()->UI() : nullptr;
    return root ? root->HUD() : nullptr;
}

/*
 * Shows the level number and turns the two menu buttons into events. Opening connects whichever
 * buttons are set, and closing drops both connections.
 */
#include "game/GameScripts/UI/Windows/MainMenu.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(MainMenu, "MainMenu", "UIWindow")

void MainMenu::SetLevel(std::int32_t level) {
    if (engine::TextLabel* text = levelText.Get()) text->SetText(fmt::format("LEVEL {}", level));
}

void MainMenu::SignEvents() {
    engine::Ref<MainMenu> self(this);
    if (HyperCasualButton* button = tapToPlayButton.Get()) {
        // Play reacts to the press, settings below to the release.
        play = button->OnClickDown.Connect([self] {
            if (!self) return;
            // Each handler clears only its own connection, so using settings leaves play
            // connected. Clearing comes before raising so that a listener reopening the menu keeps
            // its new connection.
            self->play = {};
            self->OnTapToPlayButtonClicked.Raise();
        });
    }
    if (HyperCasualButton* button = settingsButton.Get()) {
        settings = button->OnClickUp.Connect([self] {
            if (!self) return;
            self->settings = {};
            self->OnSettingsButtonClicked.Raise();
        });
    }
}

void MainMenu::RemoveEvents() {
    play = {};
    settings = {};
}

void MainMenu::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "tapToPlayButton", tapToPlayButton);
    engine::Field(v, "settingsButton", settingsButton);
    engine::Field(v, "levelText", levelText);
}

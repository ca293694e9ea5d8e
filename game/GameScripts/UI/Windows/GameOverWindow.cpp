/*
 * Forwards the next button's click as OnNextButtonClicked, connecting on open and disconnecting on
 * close or on the click itself.
 */
#include "game/GameScripts/UI/Windows/GameOverWindow.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(GameOverWindow, "GameOverWindow", "UIWindow")

void GameOverWindow::SetNextButton(HyperCasualButton* value) { nextButton = value; }

void GameOverWindow::SignEvents() {
    HyperCasualButton* button = nextButton.Get();
    if (!button) return;
    engine::Ref<GameOverWindow> self(this);
    next = button->OnClickUp.Connect([self] {
        if (!self) return;
        // Dropped before the event goes out: a listener that reopens the window makes a new
        // connection, which a later reset would wipe.
        self->next = {};
        self->OnNextButtonClicked.Raise();
    });
}

void GameOverWindow::RemoveEvents() { next = {}; }

void GameOverWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "nextButton", nextButton);
}

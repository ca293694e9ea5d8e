/*
 * Stores the next button and exposes it as a field; the window connects nothing to it, leaving the
 * click to whoever opened it.
 */
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(QuestTargetWindow, "QuestTargetWindow", "UIWindow")

void QuestTargetWindow::SetNextButton(HyperCasualButton* value) { nextButton = value; }

void QuestTargetWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "NextButton", nextButton);
}

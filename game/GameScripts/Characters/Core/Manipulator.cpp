/*
 * Passes detection on to the quest giver view, as canvas when found and mark when lost, and does
 * nothing if no view is set.
 */
#include "game/GameScripts/Characters/Core/Manipulator.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Quests/QuestGiverView.h"

// Null while there is no character view, so callers must test it.
engine::Renderer* Manipulator::Model() const { return View() ? View()->Model() : nullptr; }

void Manipulator::OnDetected(Character&) {
    if (questGiverView) questGiverView->ShowCanvas();
}

void Manipulator::OnLost(Character&) {
    if (questGiverView) questGiverView->ShowMark();
}

void Manipulator::VisitFields(engine::FieldVisitor& v) {
    NPC::VisitFields(v);
    engine::Field(v, "QuestGiverView", questGiverView);
}

ENGINE_REGISTER_TYPE(Manipulator, "Manipulator", "NPC")

/*
 * Ties a quest giver's appearance to the state of the quest its view names, and turns detection
 * into a switch of that view between canvas and mark. Show needs the view and the injected quests
 * manager, while the detection handlers simply do nothing without a view.
 */
#include "game/GameScripts/Characters/Core/Diplomat.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"

::QuestGiverView* Diplomat::QuestGiverView() const { return questGiverView.Get(); }

engine::Renderer* Diplomat::Model() const { return View() ? View()->Model() : nullptr; }

void Diplomat::Show() {
    // Only this kind of view carries a quest id, so a view of another kind ends in the same error
    // as none.
    auto* view = dynamic_cast<QuestGiverViewQuest*>(questGiverView.Get());
    if (!view) {
        engine::Log::Error("The diplomat '{}' has no quest giver view of a quest, so it stays hidden.", Name());
        return;
    }
    Quest* quest = RequireService(questsManager).GetQuest(view->QuestId());
    // A quest the manager does not find is treated like a finished one: nothing is shown.
    if (quest && quest->Data().GetState() != Quest::State::Finished) NPC::Show();
}

void Diplomat::OnDetected(Character&) {
    if (questGiverView) questGiverView->ShowCanvas();
}

void Diplomat::OnLost(Character&) {
    if (questGiverView) questGiverView->ShowMark();
}

void Diplomat::VisitFields(engine::FieldVisitor& v) {
    NPC::VisitFields(v);
    engine::Field(v, "QuestGiverView", questGiverView);
}

REGISTER_INJECTION(Diplomat, void)
ENGINE_REGISTER_TYPE(Diplomat, "Diplomat", "NPC")

/*
 * Keeps a person's quest icon in step with the quests. A state change leads through
 * UpdateVisibility to ApplyVisibility, which asks the quests manager about the person's id and
 * shows or hides the icon; Start takes the same path without animation.
 */
#include "game/GameScripts/Quests/QuestTargetIconHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Common/ObjectShower.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"

void QuestTargetIconHandler::OnCreated() {
    character = GetComponentInParent<Character>();
    engine::Ref<QuestTargetIconHandler> self(this);
    // The event is static and carries no quest, so the handler asks the manager afresh instead of
    // tracking particular quests.
    stateChanged = Quest::OnStateChangedStatic.Connect([self](Quest::State) {
        if (self) self->UpdateVisibility();
    });
}

bool QuestTargetIconHandler::IsTarget() const {
    // A person that cannot be checked counts as no target, which hides the icon.
    if (!character || !questsManager) return false;
    return questsManager->IsCharacterIsAnyQuestTarget(character->Id());
}

void QuestTargetIconHandler::ApplyVisibility(bool animated) {
    if (!isActive || !questIcon) return;
    const bool shown = IsTarget();
    if (animated) {
        // Most changes leave an icon as it is; replaying its tween for each of the city's people costs a kill
        // per icon in the tween manager.
        if (shown == questIcon->IsShown()) return;
        shown ? questIcon->Show() : questIcon->Hide();
    } else {
        // Set without comparing first, so the icon's state before Start does not matter.
        shown ? questIcon->ShowNow() : questIcon->HideNow();
    }
}

void QuestTargetIconHandler::InitializeVisibility() { ApplyVisibility(false); }

void QuestTargetIconHandler::UpdateVisibility() { ApplyVisibility(true); }

void QuestTargetIconHandler::HideAndDeactivate() {
    // With the flag cleared, a later state change cannot bring the icon back.
    isActive = false;
    if (questIcon) questIcon->Hide();
}

void QuestTargetIconHandler::Activate() { isActive = true; }

void QuestTargetIconHandler::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "questIcon", questIcon);
}

REGISTER_INJECTION(QuestTargetIconHandler, void)
ENGINE_REGISTER_TYPE(QuestTargetIconHandler, "QuestTargetIconHandler", "Behaviour")

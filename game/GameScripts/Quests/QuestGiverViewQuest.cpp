/*
 * Binds a giver's view to one quest. Construct looks the quest's config up, OnInitialize fills the
 * info box from it and connects the box's two buttons, and the clicks end in the quests manager as
 * an acceptance or a request to show the target. The services have to be injected before the view
 * first initializes, since OnInitialize runs once and needs the config found by Construct.
 */
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestsConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/UI.h"

void QuestGiverViewQuest::Construct(engine::Ref<IUIFactory> factory, IConfigsProvider* configs,
                                    IQuestsManager* quests) {
    uiFactory = std::move(factory);
    questsManager = quests;
    questsConfig = RequireService(configs).GetConfig<QuestsConfig>();
    // On this path questConfig stays null, which OnInitialize and ShowPopup both test for.
    if (!questsConfig->Contains(questId)) {
        engine::Log::Error("The quest giver view '{}': the quests config has no {}.", Name(), ToString(questId));
        return;
    }
    questConfig = questsConfig->GetConfig(questId).Get();
}

void QuestGiverViewQuest::OnInitialize() {
    // Comes before the early returns, so a view without a box or a config still starts hidden.
    HideNow();
    QuestGiverInfoBox* box = InfoBox();
    if (!box) return;
    if (!questConfig) {
        engine::Log::Error("The quest giver view '{}' has no config of {} to show.", Name(), ToString(questId));
        return;
    }
    std::string lockReason;
    // A previous id that the config does not hold leaves the lock reason empty; the box still gets
    // its title.
    if (questsConfig && questsConfig->Contains(questConfig->PreviousQuestId)) {
        if (const QuestConfig* previous = questsConfig->GetConfig(questConfig->PreviousQuestId).Get()) {
            lockReason = questConfig->GetLockReasonDescription(*previous);
        }
    }
    box->Initialize(questConfig->Title, lockReason);
    // The handlers hold a Ref and test it, so a click that arrives after the view is gone does
    // nothing.
    engine::Ref<QuestGiverViewQuest> self(this);
    openClicked = box->OnClickUp.Connect([self] {
        if (self) self->ShowPopup();
    });
    lockClicked = box->OnLockClickUp.Connect([self] {
        if (self) self->ShowQuestTarget();
    });
}

void QuestGiverViewQuest::ShowPopup() {
    // The popup is filled before the acceptance, so it shows the state the player tapped.
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    QuestPopup* popup = ui ? ui->QuestPopup() : nullptr;
    if (popup && questConfig) {
        popup->Initialize(*questConfig);
        popup->Show();
    } else {
        engine::Log::Error("The quest giver view '{}' has no quest popup to show {} in.", Name(), ToString(questId));
    }
    // Runs even when there was no popup to show, so missing UI does not block the quest. The
    // manager accepts a quest only from Available, so tapping again just shows the popup again.
    RequireService(questsManager).AcceptQuest(questId);
}

void QuestGiverViewQuest::ShowQuestTarget() { RequireService(questsManager).ShowQuestTarget(questId); }

void QuestGiverViewQuest::VisitFields(engine::FieldVisitor& v) {
    QuestGiverView::VisitFields(v);
    engine::Field(v, "QuestId", questId);
}

REGISTER_INJECTION(QuestGiverViewQuest, QuestGiverView)
ENGINE_REGISTER_TYPE(QuestGiverViewQuest, "QuestGiverViewQuest", "QuestGiverView")

/*
 * Connects a choice giver in the scene with the shared choices popup. A click on the info box
 * leads to ShowPopup, which picks an event through ChoicePicker from the pool in the player's
 * saved record, then passes that event and the spawner to the popup. The spawner goes along so
 * that the popup can start its countdown after an answer.
 */
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicePicker.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Choices/ChoicesConfig.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"

void QuestGiverViewChoices::Construct(engine::Ref<IUIFactory> factory, IConfigsProvider* configs,
                                      IPlayerProgressManager* progress) {
    uiFactory = factory;
    playerProgressManager = progress;
    // Looked up once at injection; without a config provider it stays null, and
    // InitializeChoiceConfig reports that when an event is needed.
    choicesConfig = configs ? configs->GetConfig<ChoicesConfig>() : nullptr;
}

void QuestGiverViewChoices::OnInitialize() {
    QuestGiverView::OnInitialize();
    SetData(MarkType::Exclamation, MarkVisibility::Active, CanvasType::Button);
    ShowMark();
}

void QuestGiverViewChoices::OnEnable() {
    QuestGiverInfoBox* box = InfoBox();
    // A view without an info box has nothing to click, so no connection is made.
    if (!box) return;
    engine::Ref<QuestGiverViewChoices> self(this);
    openClicked = box->OnClickUp.Connect([self] {
        if (self) self->ShowPopup();
    });
}

void QuestGiverViewChoices::InitializeChoiceConfig() {
    if (!choicesConfig || !playerProgressManager) {
        engine::Log::Error("The choice giver view '{}' has no choices config or saved record to pick an event from.",
                           Name());
        return;
    }
    // Taken by reference, so a pool created on the next line is stored in the player's record and
    // shared with the other givers.
    auto& pool = playerProgressManager->PlayerProgress().Choices;
    if (!pool) pool = std::make_shared<PlayerProgress::ChoicesData>();
    const ChoiceId picked = ChoicePicker::Pick(choiceId, *pool, *choicesConfig);
    config = &choicesConfig->GetConfig(picked);
}

void QuestGiverViewChoices::ShowPopup() {
    // The pick is repeated on each opening. While the pool is unchanged, a Sequential giver offers
    // the same event again, but a Random one may offer a different one.
    InitializeChoiceConfig();
    ::ChoicesPopup* popup = uiFactory && uiFactory->UI() ? uiFactory->UI()->ChoicesPopup() : nullptr;
    // Config can still hold an earlier pick when the new one could not be made, and the popup then
    // opens on that. If both are missing, the message names the popup.
    if (!popup || !config) {
        engine::Log::Error("The choice giver view '{}' has no {} to show.", Name(), popup ? "event" : "choices popup");
        return;
    }
    popup->Initialize(*config, choiceGiverSpawner.Get());
    popup->Show();
}

void QuestGiverViewChoices::VisitFields(engine::FieldVisitor& v) {
    QuestGiverView::VisitFields(v);
    engine::Field(v, "choiceGiverSpawner", choiceGiverSpawner);
    engine::Field(v, "choiceId", choiceId);
}

REGISTER_INJECTION(QuestGiverViewChoices, QuestGiverView)
ENGINE_REGISTER_TYPE(QuestGiverViewChoices, "QuestGiverViewChoices", "QuestGiverView")

/*
 * Runs a giver's event from its list of answers to the applied result. Initialize stores the event
 * and giver and spawns one row per answer; a pressed row calls ShowOutcomeGroup, which swaps the
 * pages and hides the close button. The outcome page's OK button then reaches OnOk, which applies
 * the currency changes, hides the popup, starts the giver's countdown and removes the event from
 * the saved pool. Initialize must run before the popup is shown, or it would still hold the
 * previous event.
 */
#include "game/GameScripts/Choices/ChoicesPopup.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"
#include "game/GameScripts/Choices/ChoicesPopupItem.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Common/ContentSizeFitterUpdater.h"

void ChoicesPopup::Construct(engine::Ref<ICurrencyManager> currencies, engine::Ref<IVibrationController> vibration,
                             IPlayerProgressManager* progress) {
    currencyManager = currencies;
    vibrationController = vibration;
    playerProgressManager = progress;
}

void ChoicesPopup::Initialize(const ChoiceConfig& config, ChoiceGiverSpawner* giver) {
    // Only the address is kept, and the rows and outcome page point into the same entry, so the
    // config must stay alive and unmoved while the popup uses it.
    choiceConfig = &config;
    choiceGiverSpawner = giver;
    UpdateTitle();
    SpawnChoiceItems();
}

void ChoicesPopup::UpdateTitle() {
    if (titleText && choiceConfig) titleText->SetText(choiceConfig->Title);
}

void ChoicesPopup::Clear() {
    if (choicesGroup) {
        // The row templates stand outside the page, so they survive.
        engine::Transform& page = *choicesGroup;
        // Walking from the last index down visits each row once, whether or not a destroyed row
        // leaves the child list at once.
        for (int i = static_cast<int>(page.ChildCount()) - 1; i >= 0; --i) {
            engine::GameObject& row = page.GetChild(i)->GetGameObject();
            // Destruction is deferred, so the old row is hidden now to keep it from showing beside
            // the new ones.
            row.SetActive(false);
            engine::Object::Destroy(&row);
        }
    }
    items.clear();
}

void ChoicesPopup::SpawnChoiceItems() {
    // Clearing comes first even when there is no config, so rows of an earlier event never remain.
    Clear();
    if (choiceConfig) {
        for (const ChoiceConfig::Choice& choice : choiceConfig->Choices) SpawnChoiceItem(choice);
    }
    // Returns to the first page, because the popup may last have been left on the outcome page.
    ShowChoicesGroup();
}

void ChoicesPopup::SpawnChoiceItem(const ChoiceConfig::Choice& choice) {
    // The answer's IsRV flag selects the row template: set takes itemRVTemplate, clear takes
    // itemTemplate.
    ChoicesPopupItem* source = (choice.IsRV ? itemRVTemplate : itemTemplate).Get();
    if (!source || !choicesGroup) {
        engine::Log::Error("The choices popup '{}' has no {} row template or page for the answer \"{}\".", Name(),
                           choice.IsRV ? "second" : "first", choice.Description);
        // Only this answer is skipped; SpawnChoiceItems goes on with the next one.
        return;
    }
    auto* row = AssetsProvider::Instantiate<ChoicesPopupItem>(source->GetGameObject(), InjectionMethod::ObjectHierarchy,
                                                              choicesGroup.Get());
    if (!row) return;
    row->GetGameObject().SetActive(true);
    row->Initialize(this, &choice);
    items.emplace_back(row);
}

void ChoicesPopup::ShowChoicesGroup() {
    if (choicesGroup) choicesGroup->GetGameObject().SetActive(true);
    if (outcomeGroup) outcomeGroup->GetGameObject().SetActive(false);
    ShowCloseButton();
    // The rows have just changed, so the content size is recomputed on the next frame.
    if (contentSizeFitterUpdater) contentSizeFitterUpdater->ForceUpdateNextFrame();
}

void ChoicesPopup::ShowOutcomeGroup(const ChoiceConfig::Choice& choice) {
    if (choicesGroup) choicesGroup->GetGameObject().SetActive(false);
    if (outcomeGroup) {
        outcomeGroup->GetGameObject().SetActive(true);
        outcomeGroup->Initialize(choice);
    }
    // With the close button hidden, the player can't leave after choosing without taking the
    // result; ShowChoicesGroup brings the button back.
    HideCloseButton();
    if (contentSizeFitterUpdater) contentSizeFitterUpdater->ForceUpdateNextFrame();
    if (vibrationController) vibrationController->TriggerMediumImpact();
}

void ChoicesPopup::OnShow() {
    UIPopup::OnShow();
    if (vibrationController) vibrationController->TriggerLightImpact();
}

void ChoicesPopup::OnEnable() {
    HyperCasualButton* ok = outcomeGroup ? outcomeGroup->OkButton() : nullptr;
    if (!ok) return;
    // The handler holds a Ref and tests it, so a click that arrives after the popup is gone does
    // nothing.
    engine::Ref<ChoicesPopup> self(this);
    onOk = ok->OnClickUp.Connect([self] {
        if (self) self->OnOk();
    });
}

// Pairs with OnEnable: a disabled popup doesn't react to OK, and enabling it again makes a fresh
// connection.
void ChoicesPopup::OnDisable() { onOk.Disconnect(); }

void ChoicesPopup::OnOk() {
    const ChoiceConfig::Choice* answer = outcomeGroup ? outcomeGroup->Choice() : nullptr;
    // The outcome page has no answer until ShowOutcomeGroup has run once, so an OK before that is
    // ignored.
    if (!answer || !choiceConfig) return;
    try {
        // Thrown inside the try so that a missing service takes the same path as a failed
        // operation: log, hide, return.
        if (!currencyManager) throw engine::NullReferenceException("the choices popup has no currency service");
        // The popup's own copy: applying may work its amounts out against the services.
        PriceOperations operations = answer->RewardOperations;
        currencyManager->ApplyOperations(operations, outcomeGroup->RewardsPosition());
    } catch (const std::exception& e) {
        engine::Log::Error("The choices popup '{}' could not apply the answer \"{}\" of {}: {}", Name(),
                           answer->Description, ToString(choiceConfig->Id), e.what());
        Hide();
        // Returning here skips the countdown and the removal, so the event stays in the pool and
        // can be offered again.
        return;
    }
    // The id is copied before the calls below, so the removal names the answered event even if
    // they give the popup another config.
    const ChoiceId answered = choiceConfig->Id;
    Hide();
    if (choiceGiverSpawner) choiceGiverSpawner->StartCountdown();
    // A saved record without a pool has nothing to remove from.
    if (playerProgressManager && playerProgressManager->PlayerProgress().Choices) {
        playerProgressManager->PlayerProgress().Choices->RemoveAvailableChoice(answered);
    }
}

void ChoicesPopup::VisitFields(engine::FieldVisitor& v) {
    UIPopup::VisitFields(v);
    engine::Field(v, "itemTemplate", itemTemplate);
    engine::Field(v, "itemRVTemplate", itemRVTemplate);
    engine::Field(v, "choicesGroup", choicesGroup);
    engine::Field(v, "outcomeGroup", outcomeGroup);
    engine::Field(v, "contentSizeFitterUpdater", contentSizeFitterUpdater);
    engine::Field(v, "titleText", titleText);
}

REGISTER_INJECTION(ChoicesPopup, void)
ENGINE_REGISTER_TYPE(ChoicesPopup, "ChoicesPopup", "UIPopup")

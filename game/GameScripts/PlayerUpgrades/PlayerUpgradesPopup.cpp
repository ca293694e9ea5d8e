/*
 * Builds the upgrade rows from the config and keeps references to them for lookup and
 * highlighting. Construct has to run before Awake, because Awake builds the rows at once from the
 * config that Construct took; without one it logs an error and leaves the popup with no rows.
 * Initialize empties the container and then spawns a row per entry, so it can be called again
 * without doubling them.
 */
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void PlayerUpgradesPopup::Construct(IConfigsProvider* configs, engine::Ref<IVibrationController> vibration) {
    vibrationController = std::move(vibration);
    // The popup is cloned with the whole UI root: a missing config costs the rows, not the root.
    try {
        upgradesConfig = RequireService(configs).GetConfig<PlayerUpgradesConfig>();
    } catch (const std::exception& e) {
        engine::Log::Error("The upgrades popup '{}' could not take the upgrades config: {}", Name(), e.what());
        upgradesConfig = nullptr;
    }
}

void PlayerUpgradesPopup::Awake() {
    UIPopup::Awake();
    Initialize();
}

void PlayerUpgradesPopup::Initialize() {
    Clear();
    if (!upgradesConfig) {
        engine::Log::Error("The upgrades popup '{}' has no upgrades config: it shows no rows.", Name());
        return;
    }
    // Iterated by reference because each row keeps the address of its entry; a row made from a
    // local copy would be left pointing at a dead object.
    for (const auto& [id, config] : upgradesConfig->Configs()) SpawnItem(config);
}

void PlayerUpgradesPopup::Clear() {
    if (itemsContainer) {
        // Runs from the last index down, so the indices still to be visited stay valid even if a
        // destroyed child leaves the container at once. Whatever else sits in the container goes
        // too, which is why the template must stay outside it.
        for (int i = static_cast<int>(itemsContainer->ChildCount()) - 1; i >= 0; --i) {
            engine::Object::Destroy(&itemsContainer->GetChild(i)->GetGameObject());
        }
    }
    items.clear();
}

PlayerUpgradesPopupItem* PlayerUpgradesPopup::SpawnItem(const UpgradeConfig& config) {
    if (!itemTemplate || !itemsContainer) {
        engine::Log::Error("The upgrades popup '{}' has no row template or no container for its rows.", Name());
        return nullptr;
    }
    // The template stays inactive beside the container; its rows are shown.
    auto* item = AssetsProvider::Instantiate<PlayerUpgradesPopupItem>(itemTemplate->GetGameObject(),
                                                                      InjectionMethod::ObjectHierarchy,
                                                                      itemsContainer.Get());
    if (!item) return nullptr;
    item->GetGameObject().SetActive(true);
    // Comes after the instantiation, which injects the row: filling it already reads the saved
    // level through the injected progress manager.
    item->Initialize(config);
    // Listed only once Initialize has returned, so a row whose saved level is missing, which makes
    // it throw, never gets into the list.
    items.emplace_back(item);
    return item;
}

PlayerUpgradesPopupItem* PlayerUpgradesPopup::GetItem(UpgradeId id) const {
    for (const auto& item : items) {
        // Skips rows that are gone or have no config yet, so the id is read only from a filled
        // row.
        if (item && item->Config() && item->Config()->Id == id) return item.Get();
    }
    return nullptr;
}

void PlayerUpgradesPopup::HighlightAllItems() {
    for (const auto& item : items) {
        if (item) item->ShowHighlight();
    }
}

void PlayerUpgradesPopup::DehighlightAllItems() {
    for (const auto& item : items) {
        if (item) item->HideHighlight();
    }
}

void PlayerUpgradesPopup::DeactivateCloseButton() {
    if (HyperCasualButton* close = CloseButton()) close->Deactivate();
}

void PlayerUpgradesPopup::ActivateCloseButton() {
    if (HyperCasualButton* close = CloseButton()) close->Activate();
}

void PlayerUpgradesPopup::OnShow() {
    UIPopup::OnShow();
    RequireService(vibrationController).TriggerLightImpact();
}

void PlayerUpgradesPopup::VisitFields(engine::FieldVisitor& v) {
    UIPopup::VisitFields(v);
    engine::Field(v, "itemTemplate", itemTemplate);
    engine::Field(v, "itemsContainer", itemsContainer);
}

REGISTER_INJECTION(PlayerUpgradesPopup, void)
ENGINE_REGISTER_TYPE(PlayerUpgradesPopup, "PlayerUpgradesPopup", "UIPopup")

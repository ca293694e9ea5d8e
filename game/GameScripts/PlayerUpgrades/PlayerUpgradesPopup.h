#pragma once
// The upgrades popup: one row per upgrade of the config, in the config's order, built once when the popup is
// created. Opening it plays a light haptic.
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeConfig.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"

namespace engine {
class RectTransform;
}  // namespace engine

class IConfigsProvider;
class IVibrationController;
class PlayerUpgradesConfig;
class PlayerUpgradesPopupItem;

class PlayerUpgradesPopup : public UIPopup {
public:
    // Builds the rows anew.
    void Initialize();
    // Destroys every child of the rows' container, last first.
    void Clear();
    PlayerUpgradesPopupItem* SpawnItem(const UpgradeConfig& config);
    // The first row of the upgrade, or none.
    PlayerUpgradesPopupItem* GetItem(UpgradeId id) const;
    const std::vector<engine::Ref<PlayerUpgradesPopupItem>>& Items() const { return items; }
    void HighlightAllItems();
    void DehighlightAllItems();
    void DeactivateCloseButton();
    void ActivateCloseButton();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnShow() override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, engine::Ref<IVibrationController> vibration);

    engine::Ref<PlayerUpgradesPopupItem> itemTemplate;
    engine::Ref<engine::RectTransform> itemsContainer;
    engine::Ref<IVibrationController> vibrationController;
    PlayerUpgradesConfig* upgradesConfig = nullptr;
    std::vector<engine::Ref<PlayerUpgradesPopupItem>> items;
};

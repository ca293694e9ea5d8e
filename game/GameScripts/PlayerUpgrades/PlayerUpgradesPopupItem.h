#pragma once
// One row of the upgrades popup: the upgrade's icon and title, its value now and after the next level, the
// level reached and the price button that buys the next level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeConfig.h"

namespace engine {
class Image;
class ParticleSystem;
class TextLabel;
}  // namespace engine

class HyperCasualButtonPrice;
class IPlayerProgressManager;
class IVibrationController;

class PlayerUpgradesPopupItem : public engine::Behaviour, public IInjectable {
public:
    HyperCasualButtonPrice* PriceButton() const { return priceButton.Get(); }
    // The row's upgrade; none before Initialize.
    const UpgradeConfig* Config() const { return config; }

    void Initialize(const UpgradeConfig& upgrade);
    // Shows the saved level: the values, the level and the price of the next one, or the last level's form.
    void UpdateData();
    void ShowHighlight();
    void HideHighlight();
    bool IsHighlighted() const;
    // Pays the price of the next level and raises the saved level.
    void LevelUpCurrentUpgrade();

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress, engine::Ref<IVibrationController> vibration);

    void OnPriceButtonClicked();
    // The value at the level as the row shows it.
    float ShownValue(int level) const;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::TextLabel> description;
    engine::Ref<engine::TextLabel> level;
    engine::Ref<HyperCasualButtonPrice> priceButton;
    engine::Ref<engine::ParticleSystem> clickEffect;
    engine::Ref<engine::Image> highlight;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<IVibrationController> vibrationController;
    // Lives in the upgrades config, which outlives the popup.
    const UpgradeConfig* config = nullptr;
    engine::EventToken clickToken;
};

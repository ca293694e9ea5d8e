/*
 * Switches an icon on or off by asking whether the player can buy some upgrade. The answer is
 * worked out afresh on enable and on each currency change heard while enabled; nothing is cached
 * between checks. The services come in through Construct, and without them the icon is hidden.
 */
#include "game/GameScripts/UI/RedIndicators/RedIndicatorUpgradesUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"

ENGINE_REGISTER_TYPE(RedIndicatorUpgradesUpdater, "RedIndicatorUpgradesUpdater", "Behaviour")
REGISTER_INJECTION(RedIndicatorUpgradesUpdater, void)

void RedIndicatorUpgradesUpdater::Construct(engine::Ref<ICurrencyManager> manager, PlayerUpgradesHelper* helper) {
    currencyManager = manager;
    upgradesHelper = helper;
}

void RedIndicatorUpgradesUpdater::SetIcon(engine::RectTransform* value) { icon = value; }

bool RedIndicatorUpgradesUpdater::AnyUpgradeToBuy() const {
    ICurrencyManager* manager = currencyManager.Get();
    if (!manager || !upgradesHelper) return false;
    // An upgrade at its last level has nothing to buy, though its last price may be affordable.
    for (int i = 0; i <= static_cast<int>(UpgradeId::MaxHealth); ++i) {
        // The loop casts plain integers, so it relies on the UpgradeId values running from 0
        // without gaps and on MaxHealth being the highest; an id added after it would not be
        // checked.
        const auto id = static_cast<UpgradeId>(i);
        std::shared_ptr<ReactiveInt> level = upgradesHelper->GetUpgradeLevel(id);
        // A missing level counts as not last, which leaves the decision to CanBuyUpgrade.
        const bool last = level && level->Value() >= upgradesHelper->GetUpgradeMaxLevel(id);
        if (!last && manager->CanBuyUpgrade(id)) return true;
    }
    return false;
}

void RedIndicatorUpgradesUpdater::UpdateVisibility() {
    if (engine::RectTransform* dot = icon.Get()) dot->GetGameObject().SetActive(AnyUpgradeToBuy());
}

void RedIndicatorUpgradesUpdater::OnEnable() {
    if (ICurrencyManager* manager = currencyManager.Get()) {
        engine::Ref<RedIndicatorUpgradesUpdater> self(this);
        changed = manager->OnCurrencyChanged().Connect([self](CurrencyId, std::uint64_t) {
            if (self) self->UpdateVisibility();
        });
    }
    // Currency changes made while the component was disabled were not heard, so the icon is
    // brought up to date here.
    UpdateVisibility();
}

void RedIndicatorUpgradesUpdater::OnDisable() { changed = {}; }

void RedIndicatorUpgradesUpdater::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "icon", icon);
}

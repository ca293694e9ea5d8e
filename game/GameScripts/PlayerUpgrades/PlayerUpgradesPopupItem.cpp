/*
 * Fills one upgrade row and handles the purchase made from it. Initialize binds the row to a
 * config entry, hooks the price button and calls UpdateData, which redraws everything that depends
 * on the saved level. A click pays, raises the level in the player's record, redraws and then
 * plays the haptic and the effect. The row keeps no level of its own, so a change made elsewhere
 * shows only after another UpdateData.
 */
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

namespace {

// The value is already text with its colour tags when it reaches the designers' format, so that
// format needs no colouring of its own.
std::string Green(float value) { return "<color=green>" + TextExtensions::RoundToOneDigit(value) + "</color>"; }

// The designers' format with the two values; a format that does not take them shows as it stands, so one
// mistyped entry leaves the rest of the row working.
std::string FormatDescription(const UpgradeConfig& config, const std::string& now, const std::string& next) {
    // The format is known only at run time, so fmt reports a bad one by throwing. Both arguments
    // are strings: "{0} to {1}" works, while "{2}" or a number specifier such as "{0:.1f}" throws
    // and ends in the catch.
    try {
        return fmt::format(fmt::runtime(config.Description), now, next);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("The description of the upgrade {} is not a format of two values: {}.", ToString(config.Id),
                           e.what());
        return config.Description;
    }
}

}  // namespace

void PlayerUpgradesPopupItem::Construct(IPlayerProgressManager* progress, engine::Ref<IVibrationController> vibration) {
    playerProgressManager = progress;
    vibrationController = std::move(vibration);
}

void PlayerUpgradesPopupItem::Initialize(const UpgradeConfig& upgrade) {
    config = &upgrade;
    if (icon) icon->SetSprite(upgrade.Icon.Get());
    if (title) title->SetText(upgrade.Title);
    if (priceButton) {
        // Drops the handler of an earlier Initialize; with two handlers one click would buy two
        // levels.
        priceButton->OnClickUp.Unsubscribe(clickToken);
        // The handler holds a reference it can test rather than a bare this, so a click that
        // arrives after the row is gone does nothing.
        engine::Ref<PlayerUpgradesPopupItem> self(this);
        clickToken = priceButton->OnClickUp.Subscribe([self] {
            if (self) self->OnPriceButtonClicked();
        });
    }
    UpdateData();
}

float PlayerUpgradesPopupItem::ShownValue(int atLevel) const {
    float value = config->Value.Evaluate(atLevel);
    if (config->UseFakeVisualValueMultiplier) value *= config->FakeVisualValueMultiplier;
    return value;
}

void PlayerUpgradesPopupItem::UpdateData() {
    if (!config) return;
    const auto& upgrades = RequireService(playerProgressManager).PlayerProgress().PlayerUpgrades;
    std::shared_ptr<ReactiveInt> saved = upgrades ? upgrades->GetUpgradeLevel(config->Id) : nullptr;
    if (!saved) {
        throw engine::KeyNotFoundException("PlayerUpgradesPopupItem::UpdateData: the saved record has no level for the "
                                           "upgrade " + ToString(config->Id) + ".");
    }
    const int current = saved->Value();
    const std::string now = Green(ShownValue(current));
    if (config->IsLastLevel(current)) {
        if (priceButton) {
            priceButton->DeactivateForced();
            priceButton->SetText("MAX");
        }
        // There is no next value at the last level, so both placeholders get the current one.
        if (description) description->SetText(FormatDescription(*config, now, now));
    } else {
        if (description) description->SetText(FormatDescription(*config, now, Green(ShownValue(current + 1))));
        // Prices are indexed by the level being left: at level 2 of 5 the row shows the values of
        // levels 2 and 3, the price at 2 and the text "2/5".
        if (priceButton) priceButton->SetPrice(config->Price.Evaluate(current));
    }
    if (level) level->SetText(fmt::format("{0}/{1}", current, config->LastLevel()));
}

void PlayerUpgradesPopupItem::OnPriceButtonClicked() {
    // The level has to be raised before the redraw, which reads it back from the record.
    LevelUpCurrentUpgrade();
    UpdateData();
    RequireService(vibrationController).TriggerMediumImpact();
    if (clickEffect) clickEffect->Play();
}

void PlayerUpgradesPopupItem::LevelUpCurrentUpgrade() {
    if (!config) return;
    // Takes the price the button holds, which the last UpdateData set for the level being left.
    // Redrawing before this line would charge the price of the following level.
    if (priceButton) priceButton->SubtractCurrentPrice();
    RequireService(playerProgressManager).PlayerProgress().PlayerUpgrades->LevelUp(config->Id);
}

void PlayerUpgradesPopupItem::ShowHighlight() {
    if (highlight) highlight->GetGameObject().SetActive(true);
}

void PlayerUpgradesPopupItem::HideHighlight() {
    if (highlight) highlight->GetGameObject().SetActive(false);
}

bool PlayerUpgradesPopupItem::IsHighlighted() const { return highlight && highlight->GetGameObject().ActiveSelf(); }

void PlayerUpgradesPopupItem::OnDestroy() {
    if (priceButton) priceButton->OnClickUp.Unsubscribe(clickToken);
    clickToken = {};
}

void PlayerUpgradesPopupItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "icon", icon);
    engine::Field(v, "title", title);
    engine::Field(v, "description", description);
    engine::Field(v, "level", level);
    engine::Field(v, "priceButton", priceButton);
    engine::Field(v, "clickEffect", clickEffect);
    engine::Field(v, "highlight", highlight);
}

REGISTER_INJECTION(PlayerUpgradesPopupItem, void)
ENGINE_REGISTER_TYPE(PlayerUpgradesPopupItem, "PlayerUpgradesPopupItem", "Behaviour")

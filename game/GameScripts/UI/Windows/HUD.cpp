/*
 * Gives other code the play window's parts and switches groups of them on and off. One private
 * method applies a single flag to the six switchable parts, so showing and hiding cannot drift
 * apart. The missions and backpack views are left out of it and keep whatever state they have.
 * Parts that are not set are skipped, while a currency outside the known four throws.
 */
#include "game/GameScripts/UI/Windows/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Currency/CurrencyViewBehaviour.h"
#include "game/GameScripts/Experience/ExperienceProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Characters/Views/BackpackView.h"
#include "game/GameScripts/Quests/QuestsPreviewDropdownGroup.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"

ENGINE_REGISTER_TYPE(HUD, "HUD", "UIWindow")

namespace {
void SetActive(const engine::Component* part, bool active) {
    if (part) part->GetGameObject().SetActive(active);
}
}  // namespace

void HUD::SetCurrencyViews(CurrencyViewBehaviour* bills, CurrencyViewBehaviour* intel, CurrencyViewBehaviour* gems,
                           ::ExperienceProgressBar* experience) {
    // All four references are replaced together, so passing null for one clears it.
    currencyViewBills = bills;
    currencyViewIntel = intel;
    currencyViewGems = gems;
    experienceProgressBar = experience;
}

CurrencyView* HUD::GetCurrencyView(CurrencyId currencyId) const {
    // A known currency whose view is not set gives null rather than an error, so callers must
    // check the result. The switch has no default; a value outside the four falls through to the
    // throw.
    switch (currencyId) {
        case CurrencyId::Bills: return currencyViewBills.Get();
        case CurrencyId::Intel: return currencyViewIntel.Get();
        case CurrencyId::Gems: return currencyViewGems.Get();
        case CurrencyId::Experience: return experienceProgressBar.Get();
    }
    throw engine::ArgumentOutOfRangeException("currencyId", std::to_string(static_cast<int>(currencyId)));
}

void HUD::SetElementsActive(bool active) {
    // The panel of the currency views.
    if (CurrencyViewBehaviour* bills = currencyViewBills.Get()) {
        // The panel is found as the parent of the bills view. Intel and gems switch with it only
        // when they sit under that same parent, and without a bills view the panel is left as it
        // is.
        if (engine::Transform* panel = bills->GetTransform().Parent()) panel->GetGameObject().SetActive(active);
    }
    SetActive(questsPreviewDropdownGroup.Get(), active);
    SetActive(experienceProgressBar.Get(), active);
    SetActive(playerUpgradesButton.Get(), active);
    SetActive(shopButton.Get(), active);
    SetActive(camouflageButton.Get(), active);
}

void HUD::ShowAllElements() { SetElementsActive(true); }

void HUD::HideAllElementsExceptMissions() { SetElementsActive(false); }

// Meant to follow HideAllElementsExceptMissions: it brings back one button and leaves the other
// five parts hidden until ShowAllElements.
void HUD::ShowUpgradesButton() { SetActive(playerUpgradesButton.Get(), true); }

void HUD::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "QuestsPreviewDropdownGroup", questsPreviewDropdownGroup);
    engine::Field(v, "BackpackView", backpackView);
    engine::Field(v, "CurrencyViewBills", currencyViewBills);
    engine::Field(v, "CurrencyViewIntel", currencyViewIntel);
    engine::Field(v, "CurrencyViewGems", currencyViewGems);
    engine::Field(v, "ExperienceProgressBar", experienceProgressBar);
    engine::Field(v, "PlayerUpgradesButton", playerUpgradesButton);
    engine::Field(v, "ShopButton", shopButton);
    engine::Field(v, "MissionsView", missionsView);
    engine::Field(v, "CamouflageButton", camouflageButton);
}

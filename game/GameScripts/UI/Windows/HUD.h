#pragma once
// The play window. Other subsystems reach its parts through it: the backpack view, the missions view, the
// quests dropdown, the camouflage and upgrades buttons, and the currency views. Some missions show its parts
// step by step (HideAllElementsExceptMissions, then ShowUpgradesButton or ShowAllElements); the missions view
// and the backpack view always stay.
//
// The currency views' lookup (CurrencyViewLookup) reads GetCurrencyView.
#include "engine/core/Ref.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

namespace engine {
class RectTransform;
}  // namespace engine

class BackpackView;
class CurrencyView;
class CurrencyViewBehaviour;
class ExperienceProgressBar;
class HyperCasualButton;
class HyperCasualButtonTimer;
class QuestsPreviewDropdownGroup;

class HUD : public UIWindow {
public:
    // Bills, Intel and Gems their views, Experience the experience bar; any other value is the
    // argument-out-of-range error naming "currencyId".
    CurrencyView* GetCurrencyView(CurrencyId currencyId) const;
    // The six parts in the order they switch: the currency panel, the quests dropdown, the experience bar, the
    // upgrades and shop buttons and the camouflage button.
    void ShowAllElements();
    void HideAllElementsExceptMissions();
    void ShowUpgradesButton();

    ::QuestsPreviewDropdownGroup* QuestsPreviewDropdownGroup() const { return questsPreviewDropdownGroup.Get(); }
    ::BackpackView* BackpackView() const { return backpackView.Get(); }
    CurrencyViewBehaviour* CurrencyViewBills() const { return currencyViewBills.Get(); }
    CurrencyViewBehaviour* CurrencyViewIntel() const { return currencyViewIntel.Get(); }
    CurrencyViewBehaviour* CurrencyViewGems() const { return currencyViewGems.Get(); }
    ::ExperienceProgressBar* ExperienceProgressBar() const { return experienceProgressBar.Get(); }
    void SetCurrencyViews(CurrencyViewBehaviour* bills, CurrencyViewBehaviour* intel, CurrencyViewBehaviour* gems,
                          ::ExperienceProgressBar* experience);
    HyperCasualButton* PlayerUpgradesButton() const { return playerUpgradesButton.Get(); }
    HyperCasualButton* ShopButton() const { return shopButton.Get(); }
    engine::RectTransform* MissionsView() const { return missionsView.Get(); }
    HyperCasualButtonTimer* CamouflageButton() const { return camouflageButton.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetElementsActive(bool active);

    engine::Ref<::QuestsPreviewDropdownGroup> questsPreviewDropdownGroup;
    engine::Ref<::BackpackView> backpackView;
    engine::Ref<CurrencyViewBehaviour> currencyViewBills;
    engine::Ref<CurrencyViewBehaviour> currencyViewIntel;
    engine::Ref<CurrencyViewBehaviour> currencyViewGems;
    engine::Ref<::ExperienceProgressBar> experienceProgressBar;
    engine::Ref<HyperCasualButton> playerUpgradesButton;
    engine::Ref<HyperCasualButton> shopButton;
    engine::Ref<engine::RectTransform> missionsView;
    engine::Ref<HyperCasualButtonTimer> camouflageButton;
};

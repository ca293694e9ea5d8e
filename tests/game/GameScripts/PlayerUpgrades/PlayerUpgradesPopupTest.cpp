/*
 * Drives the upgrades popup from a JSON scene and checks what its rows show and what a purchase
 * changes. MakePopup loads the config, writes the balance, initializes the currency manager and
 * only then loads and shows the popup, whose rows are made from the inactive template in the
 * document. Taps go straight to a row's price button, and the results are read back from three
 * places: the row's texts, the saved progress and the currency balance. Haptics are checked
 * through the list of presets played so far.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Haptics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/VibrationController/VibrationController.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceViewItem.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "GameScripts/Currency/CurrencyFixture.h"

namespace {

// The popup with its rows' container and, beside it, a row template: the row's texts, a highlight, a click
// burst and a price button whose price view keeps its item template beside its content.
const char* PopupDocument = R"({"objects": [{"name": "Upgrades", "transform": {"type": "RectTransform"}, "components": [
    {"type": "CanvasGroup", "id": 2},
    {"type": "PlayerUpgradesPopup", "canvasGroup": 2, "closeButton": 3, "itemTemplate": 10, "itemsContainer": 5}],
  "children": [
    {"name": "Close", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "HyperCasualButton", "id": 3}],
     "children": [{"name": "Icon", "transform": {"type": "RectTransform"}}]},
    {"name": "Items", "transform": {"type": "RectTransform", "id": 5}},
    {"name": "Row", "active": false, "transform": {"type": "RectTransform"},
     "components": [{"type": "PlayerUpgradesPopupItem", "id": 10, "icon": 11, "title": 12, "description": 13, "level": 14,
                     "priceButton": 15, "clickEffect": 16, "highlight": 17}],
     "children": [
       {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 11}]},
       {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 12}]},
       {"name": "Description", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 13}]},
       {"name": "Level", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 14}]},
       {"name": "Burst", "components": [{"type": "ParticleSystem", "id": 16, "playOnAwake": false, "looping": false}]},
       {"name": "Highlight", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 17}]},
       {"name": "Price", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
        "components": [{"type": "Image"}, {"type": "HyperCasualButtonPrice", "id": 15, "priceView": 20, "isShakeEnabled": true}],
        "children": [{"name": "PriceView", "transform": {"type": "RectTransform"},
          "components": [{"type": "AdaptivePriceView", "id": 20, "itemTemplate": 21, "content": 22}],
          "children": [
            {"name": "Content", "transform": {"type": "RectTransform", "id": 22}},
            {"name": "Item", "active": false, "transform": {"type": "RectTransform"},
             "components": [{"type": "AdaptivePriceViewItem", "id": 21, "icon": 23, "text": 24}],
             "children": [{"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 23}]},
                          {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 24}]}]}]}]}]}]}]})";

}  // namespace

class UpgradesPopup : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        // The controller is a component, so it needs a game object of its own, here a child of the
        // locator's. It is registered under its interface before the popup is loaded, since
        // opening the popup plays a haptic.
        auto* haptics = engine::GameObject::Create("VibrationController", &locator->GetTransform())
                            ->AddComponent<VibrationController>();
        locator->RegisterService<IVibrationController>(static_cast<IVibrationController*>(haptics));
        ServicesInjector::Inject(static_cast<IInjectable*>(haptics), InjectionMethod::Class);
        configs->Load({{"HideExperienceInViews", true}}, "CurrenciesConfig");
    }

    // The upgrades in config order, every one at level 1 with the Bills given.
    PlayerUpgradesPopup& MakePopup(const std::vector<nlohmann::json>& upgrades, std::uint64_t bills = 0) {
        LoadUpgrades(upgrades);
        // The balance goes into the saved record before Initialize, so that the manager starts
        // from it and the rows find the right amount when they decide whether their buttons are
        // active. Levels raised in the progress before this call are kept.
        Record().BillsAmount = bills;
        manager->Initialize();
        PlayerUpgradesPopup& popup = LoadComponent<PlayerUpgradesPopup>(PopupDocument);
        popup.Show();
        Frames(1);
        return popup;
    }
    // Looks the part up by its object name in PopupDocument, so renaming a child of the row there
    // breaks the tests that read it.
    static std::string Text(const PlayerUpgradesPopupItem& row, const char* part) {
        return row.GetTransform().Find(part)->GetGameObject().GetComponent<engine::TextLabel>()->Text();
    }
    // Joins the texts of the price view's items in order. A price in one currency gives a single
    // item such as "<sprite=0>20", and the last level gives "MAX".
    static std::string PriceText(const PlayerUpgradesPopupItem& row) {
        const auto& items = row.GetComponentInChildren<AdaptivePriceView>(true)->Items();
        std::string shown;
        for (const auto& item : items) shown += item->GetComponentInChildren<engine::TextLabel>(true)->Text();
        return shown;
    }
    // Presses and releases with no frame in between and calls the button directly, without going
    // through the input system. An inactive button therefore has to refuse the tap by itself.
    static void Tap(BaseButton& button) {
        engine::PointerEventData tap;
        button.OnPointerDown(tap);
        button.OnPointerUp(tap);
    }
    // The whole history in playing order, including the haptic of the opening; a test that wants
    // the latest one takes the back.
    std::vector<engine::Haptics::Preset> Haptics() const {
        return engine::Haptics::Get().Played();
    }
    // Reads the saved level and not the row's text, so a purchase can be checked apart from its
    // display.
    int Level(UpgradeId id) { return progress->progress.PlayerUpgrades->GetUpgradeLevel(id)->Value(); }
};

TEST_F(UpgradesPopup, ItsRowsAreBuiltOnceInTheConfigsOrderAndOpeningItPlaysALightHaptic) {
    PlayerUpgradesPopup& popup = MakePopup({Upgrade(UpgradeId::MovementSpeed, 5), Upgrade(UpgradeId::RecruitingSpeed, 5),
                                            Upgrade(UpgradeId::BackpackSize, 5)});
    std::vector<UpgradeId> order;
    for (const auto& row : popup.Items()) order.push_back(row->Config()->Id);
    EXPECT_EQ(order, (std::vector<UpgradeId>{UpgradeId::MovementSpeed, UpgradeId::RecruitingSpeed, UpgradeId::BackpackSize}));
    EXPECT_EQ(Text(*popup.Items()[0], "Title"), "MovementSpeed");
    // Lookup by id must return the very row that stands at its config position; an upgrade absent
    // from the config gives null.
    EXPECT_EQ(popup.GetItem(UpgradeId::BackpackSize), popup.Items()[2].Get());
    EXPECT_EQ(popup.GetItem(UpgradeId::MaxHealth), nullptr);
    ASSERT_EQ(popup.GetTransform().Find("Items")->ChildCount(), 3);
    EXPECT_FALSE(popup.GetTransform().Find("Row")->GetGameObject().ActiveSelf()) << "the template stays out of sight";

    popup.Hide();
    // Gives the closing time to finish and lets the haptics' cool-down pass. The second opening
    // must add its own LightImpact to the list checked below.
    Frames(30);
    popup.Show();
    Frames(1);
    EXPECT_EQ(popup.GetTransform().Find("Items")->ChildCount(), 3) << "opening does not rebuild the rows";
    EXPECT_EQ(Haptics(), (std::vector<engine::Haptics::Preset>{engine::Haptics::Preset::LightImpact, engine::Haptics::Preset::LightImpact}));

    popup.HighlightAllItems();
    for (const auto& row : popup.Items()) EXPECT_TRUE(row->GetTransform().Find("Highlight")->GetGameObject().ActiveSelf());
    popup.DehighlightAllItems();
    // With every highlight switched off first, lighting the row at index 1 must leave the one at
    // index 0 dark.
    popup.GetItem(UpgradeId::RecruitingSpeed)->ShowHighlight();
    EXPECT_FALSE(popup.Items()[0]->GetTransform().Find("Highlight")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup.Items()[1]->GetTransform().Find("Highlight")->GetGameObject().ActiveSelf());
    popup.DeactivateCloseButton();
    // Close is the first of the popup's children in the document, ahead of the price buttons in
    // the rows, so the lookup lands on it.
    EXPECT_FALSE(popup.GetComponentInChildren<HyperCasualButton>()->IsInteractive());
    popup.ActivateCloseButton();
    EXPECT_TRUE(popup.GetComponentInChildren<HyperCasualButton>()->IsInteractive());
}

TEST_F(UpgradesPopup, ARowShowsItsSavedLevelsValuesAndPriceOrItsLastLevelForm) {
    // Leaving level L costs 10 L Bills; the value at L is L, but for the halved one (0.5 at level 1).
    nlohmann::json halved = Upgrade(UpgradeId::DisguiseStrength, 4, 10.0f);
    // The values run from 0.5 to 2 over four levels, a step of 0.5. The row shows them times the
    // 10 passed to Upgrade: level 1 reads 0.5 * 10 = 5 and level 2 reads 1 * 10 = 10.
    halved["Value"]["Rules"][0]["ValueMin"] = 0.5;
    halved["Value"]["Rules"][0]["ValueMax"] = 2.0;
    struct Case {
        UpgradeId id;
        int level;
        std::string description;
        std::string levelText;
        std::string price;
        bool interactive;  // with 20 Bills
    };
    const auto green = [](const char* v) { return std::string("<color=green>") + v + "</color>"; };
    // With 20 Bills, a price of exactly 20 leaves the button active and a price of 30 does not.
    // MaxHealth is already at its last level, so there is no next value and the description
    // repeats the current one.
    const std::vector<Case> cases = {
        {UpgradeId::RecruitingSpeed, 2, green("2") + " > " + green("3"), "2/3", "<sprite=0>20", true},
        {UpgradeId::BackpackSize, 3, green("3") + " > " + green("4"), "3/5", "<sprite=0>30", false},
        {UpgradeId::MaxHealth, 2, green("2") + " > " + green("2"), "2/2", "MAX", false},
        {UpgradeId::DisguiseStrength, 1, green("5") + " > " + green("10"), "1/4", "<sprite=0>10", true},
    };
    // Saved levels start at 1, so reaching level n takes n - 1 level-ups. They come before
    // MakePopup, so the rows are built from the raised levels.
    for (const Case& c : cases) {
        for (int l = 1; l < c.level; ++l) progress->progress.PlayerUpgrades->LevelUp(c.id);
    }
    PlayerUpgradesPopup& popup = MakePopup({Upgrade(UpgradeId::RecruitingSpeed, 3), Upgrade(UpgradeId::BackpackSize, 5),
                                            Upgrade(UpgradeId::MaxHealth, 2), halved},
                                           20);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.id));
        const PlayerUpgradesPopupItem& row = *popup.GetItem(c.id);
        EXPECT_EQ(Text(row, "Description"), c.description);
        EXPECT_EQ(Text(row, "Level"), c.levelText);
        EXPECT_EQ(PriceText(row), c.price);
        EXPECT_EQ(row.PriceButton()->IsInteractive(), c.interactive);
    }
}

TEST_F(UpgradesPopup, BuyingPaysTheLevelsPriceRaisesTheLevelAndTurnsTheLastOneIntoItsFinalForm) {
    // Leaving level 1 costs 10 and leaving level 2 costs 20, so 25 Bills pay for the first
    // purchase and leave 15, which is 5 short of the second.
    PlayerUpgradesPopup& popup = MakePopup({Upgrade(UpgradeId::BackpackSize, 3)}, 25);
    PlayerUpgradesPopupItem& row = *popup.GetItem(UpgradeId::BackpackSize);
    int levelUps = 0;
    progress->progress.PlayerUpgrades->OnAnyUpgradeLevelUp.Subscribe([&] { ++levelUps; });
    Frames(30);  // past the haptics' cool-down of the opening
    // No frame runs between the tap and the checks, so payment, level-up and the row's new texts
    // must all happen within the tap itself.
    Tap(*row.PriceButton());
    EXPECT_EQ(Amount(CurrencyId::Bills), 15u);
    EXPECT_EQ(Level(UpgradeId::BackpackSize), 2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Text(row, "Level"), "2/3");
    EXPECT_EQ(PriceText(row), "<sprite=0>20");
    EXPECT_FALSE(row.PriceButton()->IsInteractive()) << "15 Bills do not cover 20";
    EXPECT_EQ(Haptics().back(), engine::Haptics::Preset::MediumImpact);
    EXPECT_TRUE(row.GetComponentInChildren<engine::ParticleSystem>(true)->IsPlaying());

    Tap(*row.PriceButton());
    EXPECT_EQ(Level(UpgradeId::BackpackSize), 2) << "an inactive button does not buy";
    // Brings the balance to exactly 20, the price of level 2. The button has to turn active from
    // the balance change alone, as neither a frame nor a reopening follows.
    manager->GetCurrency(CurrencyId::Bills).Add(5);
    EXPECT_TRUE(row.PriceButton()->IsInteractive()) << "the button follows the balance";
    Tap(*row.PriceButton());
    EXPECT_EQ(Amount(CurrencyId::Bills), 0u);
    EXPECT_EQ(Level(UpgradeId::BackpackSize), 3);
    EXPECT_EQ(Text(row, "Level"), "3/3");
    EXPECT_EQ(PriceText(row), "MAX");
    // A large balance rules out lack of money as the reason for the inactive button. The tap after
    // it must change neither the level nor the balance.
    manager->GetCurrency(CurrencyId::Bills).Add(1000);
    EXPECT_FALSE(row.PriceButton()->IsInteractive()) << "the last level stays off whatever the balance";
    Tap(*row.PriceButton());
    EXPECT_EQ(Level(UpgradeId::BackpackSize), 3);
    EXPECT_EQ(Amount(CurrencyId::Bills), 1000u);
}

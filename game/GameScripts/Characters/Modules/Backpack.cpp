/*
 * Tracks the carried people in a record shared with the saved progress and keeps their total
 * reward beside it. The record holds only kinds and counts, so Initialize rebuilds the reward from
 * the configs, and adding or removing a person then adjusts both and redraws the HUD. Weights and
 * the space limit are worked out afresh on each query. Construct has to run before the queries
 * that need the record or the configs, which throw otherwise.
 */
#include "game/GameScripts/Characters/Modules/Backpack.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/GameScripts/Characters/Views/BackpackView.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

ENGINE_REGISTER_TYPE(Backpack, "Backpack", "Behaviour")
REGISTER_INJECTION(Backpack, void)

void Backpack::Construct(IPlayerProgressManager* progressManager, IConfigsProvider* configs,
                         PlayerUpgradesHelper* helper, engine::Ref<IUIFactory> ui,
                         engine::Ref<ICurrencyManager> currencies, engine::Ref<ScoreTextSpawner> texts) {
    uiFactory = ui;
    currencyManager = currencies;
    scoreTextSpawner = texts;
    auto& record = RequireService(progressManager).PlayerProgress();
    // A save without a backpack gets an empty one stored in the record itself, so that later
    // changes made through items reach the saved progress.
    if (!record.Backpack) record.Backpack = std::make_shared<::PlayerProgress::BackpackData>();
    items = record.Backpack;
    charactersConfig = RequireService(configs).GetConfig<CharactersConfig>();
    currenciesConfig = configs->GetConfig<CurrenciesConfig>();
    upgradesHelper = helper;
}

// Looked up on each call and not kept, so a HUD that appears later or is replaced is still found;
// a missing link in the chain gives null.
BackpackView* Backpack::View() const {
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    ::HUD* hud = root ? root->HUD() : nullptr;
    return hud ? hud->BackpackView() : nullptr;
}

void Backpack::UpdateView() {
    BackpackView* view = View();
    if (!view || !items) return;
    view->SetProgress(CurrentItemsWeight(), MaxSpace());
    view->SetPrice(currentItemsReward);
}

void Backpack::Initialize() {
    if (charactersConfig) lowestCharacterWeight = charactersConfig->GetLowestCharacterWeight();
    RecomputeReward();
    if (upgradesHelper) {
        if (std::shared_ptr<ReactiveInt> level = upgradesHelper->GetUpgradeLevel(UpgradeId::BackpackSize)) {
            engine::Ref<Backpack> self(this);
            // A redraw is enough here, because MaxSpace reads the upgrade's value each time.
            sizeChanged = level->OnChanged.Connect([self](std::int32_t) {
                if (self) self->UpdateView();
            });
        }
    }
    UpdateView();
}

::PlayerProgress::BackpackData& Backpack::RequireItems(const char* operation) const {
    // Queries and changes fail loudly without a record, whereas UpdateView and RecomputeReward
    // just return, which lets Initialize run on a backpack that was not injected.
    if (!items) {
        throw engine::NullReferenceException(std::string("Backpack::") + operation + " on '" + Name() +
                                             "': it was never injected, there is no saved backpack.");
    }
    return *items;
}

const EnemyConfig* Backpack::ConfigOf(CharacterId id) const {
    if (!charactersConfig) {
        throw engine::NullReferenceException("Backpack on '" + Name() + "': it was never injected, there is no characters config.");
    }
    return charactersConfig->GetConfig<EnemyConfig>(id);
}

float Backpack::WeightOf(CharacterId id) const {
    const EnemyConfig* config = ConfigOf(id);
    // A kind without a config weighs nothing, and it adds nothing to the reward either.
    return config ? config->Weight : 0.0f;
}

void Backpack::RecomputeReward() {
    // Starting from empty keeps a repeated call from counting the same people twice.
    currentItemsReward.Clear();
    if (!items) return;
    for (const auto& item : items->Items) {
        if (!item) continue;
        const EnemyConfig* config = ConfigOf(item->Id);
        if (!config) continue;
        // The reward is added once per person: a count of 3 at 10 each gives 30.
        for (std::int32_t i = 0; i < item->Count; ++i) currentItemsReward = currentItemsReward + config->Reward;
    }
}

float Backpack::CurrentItemsWeight() const {
    float weight = 0;
    for (const auto& item : RequireItems("CurrentItemsWeight").Items) {
        // A count of 3 at weight 2 adds 6.
        if (item) weight += WeightOf(item->Id) * static_cast<float>(item->Count);
    }
    return weight;
}

float Backpack::TemporaryItemsWeight() const {
    float weight = 0;
    for (CharacterId id : temporaryItems) weight += WeightOf(id);
    return weight;
}

float Backpack::MaxSpace() const {
    return RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::BackpackSize);
}

bool Backpack::IsFits(CharacterId characterId) const {
    // An exact fit is allowed. With a limit of 10, 6 carried and 2 reserved, a person of weight 2
    // fits and one of weight 3 does not.
    return WeightOf(characterId) <= MaxSpace() - CurrentItemsWeight() - TemporaryItemsWeight();
}

bool Backpack::IsLowestCharacterWeightFits() const { return lowestCharacterWeight <= MaxSpace() - CurrentItemsWeight(); }

void Backpack::AddItem(CharacterId characterId) {
    RequireItems("AddItem").AddItem(characterId);
    // The running total is adjusted instead of rebuilt, and it must change before UpdateView,
    // which shows it as the price.
    if (const EnemyConfig* config = ConfigOf(characterId)) currentItemsReward = currentItemsReward + config->Reward;
    UpdateView();
}

void Backpack::RemoveItem(CharacterId characterId) {
    RequireItems("RemoveItem").RemoveItem(characterId);
    if (const EnemyConfig* config = ConfigOf(characterId)) currentItemsReward = currentItemsReward - config->Reward;
    UpdateView();
}

void Backpack::RemoveTemporaryItem(CharacterId characterId) {
    // Reservations of one kind are interchangeable, so it does not matter which one goes; with
    // none left the call does nothing.
    auto it = std::find(temporaryItems.begin(), temporaryItems.end(), characterId);
    if (it != temporaryItems.end()) temporaryItems.erase(it);
}

bool Backpack::CanClaim() const { return static_cast<bool>(currencyManager); }

void Backpack::ClaimAllItems() {
    ICurrencyManager* currencies = currencyManager.Get();
    // Leaving here, before Clear, is what keeps the people when they cannot be paid for.
    if (!currencies) return;
    BackpackView* view = View();
    // Without a HUD view the payout starts from the backpack's own position.
    currencies->ClaimReward(currentItemsReward, (view ? view->GetTransform() : GetTransform()).Position());
    // The texts are built from currentItemsReward, so they have to come before Clear empties it.
    if (currenciesConfig && currenciesConfig->ShowFlyingItemsOnDropAtBase) ShowFlyingTexts();
    Clear();
}

void Backpack::ShowFlyingTexts() {
    ScoreTextSpawner* texts = scoreTextSpawner.Get();
    if (!texts) return;
    float height = 0.7f;
    for (const Currency& currency : currentItemsReward.Currencies) {
        // An amount of 50 with sprite index 2 reads "+50<sprite=2>". Three currencies appear at
        // heights 0.7, 1.4 and 2.8, which keeps them from overlapping at one point.
        texts->ShowUIText(GetTransform().Position() + engine::Vector3::Up * height,
                          fmt::format("+{0}<sprite={1}>", currency.Amount(),
                                      CurrenciesConfig::GetTextSpriteIndex(currency.Id())));
        height *= 2;
    }
}

void Backpack::Clear() {
    // The record and the reward are emptied together so that they keep matching; temporaryItems is
    // left alone, since those people are still being recruited.
    RequireItems("Clear").Items.clear();
    currentItemsReward.Clear();
    UpdateView();
    if (BackpackView* view = View()) view->HideNotEnoughSpace();
}

#pragma once
// The recruited people carried to the base, by weight against the backpack-size upgrade. Its content is the
// saved record's backpack (kinds and counts); the people being recruited now reserve their weight, which counts
// only in IsFits. The HUD's backpack view follows every change. The payout credits the currencies, whose icons
// fly from the view, and empties the record.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class BackpackView;
class CharactersConfig;
class CurrenciesConfig;
class ICurrencyManager;
class IUIFactory;
class ScoreTextSpawner;
class EnemyConfig;
class IConfigsProvider;
class IPlayerProgressManager;
class PlayerUpgradesHelper;

class Backpack : public engine::Behaviour, public IInjectable {
public:
    // Takes the lowest weight of the kinds and the reward of the saved people.
    void Initialize();

    float CurrentItemsWeight() const;
    // Each reservation once.
    float TemporaryItemsWeight() const;
    // The value of the backpack-size upgrade.
    float MaxSpace() const;
    float FreeSpace() const { return MaxSpace() - CurrentItemsWeight(); }
    bool IsFull() const { return MaxSpace() - CurrentItemsWeight() <= 0; }
    bool IsEmpty() const { return CurrentItemsWeight() <= 0; }
    // Whether one more of the kind fits beside the carried people and the reservations.
    bool IsFits(CharacterId characterId) const;
    // The lightest kind against the carried people alone.
    bool IsLowestCharacterWeightFits() const;

    void AddItem(CharacterId characterId);
    void RemoveItem(CharacterId characterId);
    void AddTemporaryItem(CharacterId characterId) { temporaryItems.push_back(characterId); }
    // Its first reservation.
    void RemoveTemporaryItem(CharacterId characterId);
    void ClearTemporaryItems() { temporaryItems.clear(); }
    const std::vector<CharacterId>& TemporaryItems() const { return temporaryItems; }
    // Whether a payout can reach the currencies; without the currency service the people stay carried.
    bool CanClaim() const;
    // Pays the carried reward and empties the backpack; texts "+amount<sprite=n>" rise above the spy, the first
    // 0.7 up and each next twice as high, when the currencies config asks for them.
    void ClaimAllItems();
    // Empties the carried people and their reward.
    void Clear();

    const Price& CurrentItemsReward() const { return currentItemsReward; }
    const ::PlayerProgress::BackpackData* Items() const { return items.get(); }
    // The HUD's backpack view, or none.
    BackpackView* View() const;

    void OnDestroy() override { sizeChanged = {}; }

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager, IConfigsProvider* configs, PlayerUpgradesHelper* helper,
                   engine::Ref<IUIFactory> ui, engine::Ref<ICurrencyManager> currencies,
                   engine::Ref<ScoreTextSpawner> texts);

    void UpdateView();
    void ShowFlyingTexts();

    const EnemyConfig* ConfigOf(CharacterId id) const;
    float WeightOf(CharacterId id) const;
    ::PlayerProgress::BackpackData& RequireItems(const char* operation) const;
    void RecomputeReward();

    std::shared_ptr<::PlayerProgress::BackpackData> items;
    CharactersConfig* charactersConfig = nullptr;
    CurrenciesConfig* currenciesConfig = nullptr;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::Ref<ScoreTextSpawner> scoreTextSpawner;
    engine::ScopedConnection sizeChanged;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    float lowestCharacterWeight = 0;
    std::vector<CharacterId> temporaryItems;
    Price currentItemsReward;
};

#include "game/GameScripts/Characters/Modules/Backpack.h"

#include <algorithm>
#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

ENGINE_REGISTER_TYPE(Backpack, "Backpack", "Behaviour")
REGISTER_INJECTION(Backpack, void)

void Backpack::Construct(IPlayerProgressManager* progressManager, IConfigsProvider* configs,
                         PlayerUpgradesHelper* helper) {
    auto& record = RequireService(progressManager).PlayerProgress();
    if (!record.Backpack) record.Backpack = std::make_shared<::PlayerProgress::BackpackData>();
    items = record.Backpack;
    charactersConfig = RequireService(configs).GetConfig<CharactersConfig>();
    upgradesHelper = helper;
}

void Backpack::Initialize() {
    if (charactersConfig) lowestCharacterWeight = charactersConfig->GetLowestCharacterWeight();
    RecomputeReward();
}

::PlayerProgress::BackpackData& Backpack::RequireItems(const char* operation) const {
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
    return config ? config->Weight : 0.0f;
}

void Backpack::RecomputeReward() {
    currentItemsReward.Clear();
    if (!items) return;
    for (const auto& item : items->Items) {
        if (!item) continue;
        const EnemyConfig* config = ConfigOf(item->Id);
        if (!config) continue;
        for (std::int32_t i = 0; i < item->Count; ++i) currentItemsReward = currentItemsReward + config->Reward;
    }
}

float Backpack::CurrentItemsWeight() const {
    float weight = 0;
    for (const auto& item : RequireItems("CurrentItemsWeight").Items) {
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
    return WeightOf(characterId) <= MaxSpace() - CurrentItemsWeight() - TemporaryItemsWeight();
}

bool Backpack::IsLowestCharacterWeightFits() const { return lowestCharacterWeight <= MaxSpace() - CurrentItemsWeight(); }

void Backpack::AddItem(CharacterId characterId) {
    RequireItems("AddItem").AddItem(characterId);
    if (const EnemyConfig* config = ConfigOf(characterId)) currentItemsReward = currentItemsReward + config->Reward;
    // The HUD's backpack bar is updated here once the HUD exists.
}

void Backpack::RemoveItem(CharacterId characterId) {
    RequireItems("RemoveItem").RemoveItem(characterId);
    if (const EnemyConfig* config = ConfigOf(characterId)) currentItemsReward = currentItemsReward - config->Reward;
}

void Backpack::RemoveTemporaryItem(CharacterId characterId) {
    auto it = std::find(temporaryItems.begin(), temporaryItems.end(), characterId);
    if (it != temporaryItems.end()) temporaryItems.erase(it);
}

// The payout goes to the currency service, which is not part of the game yet: until it is, nothing is claimed
// and the people stay carried, so that no reward is lost.
bool Backpack::CanClaim() const { return false; }

void Backpack::ClaimAllItems() {
    if (!CanClaim()) return;
    Clear();
}

void Backpack::Clear() {
    RequireItems("Clear").Items.clear();
    currentItemsReward.Clear();
}

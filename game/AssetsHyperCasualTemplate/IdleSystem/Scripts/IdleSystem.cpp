/*
 * Keeps upgrade levels in memory, between the save store and the rules in each upgrade's data.
 * Awake runs Initialize, which loads the levels and then hands the adapter the addresses of the
 * list's elements, so the list must not grow afterwards without another Initialize. An upgrade
 * passes its current level to its data to get a value, a price or the next level. LevelUp neither
 * checks the price nor saves; a new level lasts only once Save is called.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleSystem.h"

#include <map>

#include "engine/assets/AssetField.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleAdapter.h"

engine::Event<>& IdleSystem::Upgrade::OnLevelUp() {
    // A moved-from upgrade that is used again gets listeners of its own.
    if (!onLevelUp) onLevelUp = std::make_unique<engine::Event<>>();
    return *onLevelUp;
}

const IdleData* IdleSystem::Upgrade::RequireData(const char* what) const {
    const IdleData* data = Data.Get();
    if (!data) engine::Log::Error("The idle upgrade {} has no data: its {} cannot be worked out.", Id, what);
    return data;
}

float IdleSystem::Upgrade::Value() const {
    const IdleData* data = RequireData("value");
    return data ? data->Value(CurrentLevel) : 0.0f;
}

std::uint64_t IdleSystem::Upgrade::Price() const {
    const IdleData* data = RequireData("price");
    return data ? data->Price(CurrentLevel) : 0;
}

bool IdleSystem::Upgrade::IsLastLevel() const {
    const IdleData* data = RequireData("last level");
    return data ? data->IsLastLevel(CurrentLevel) : true;
}

void IdleSystem::Upgrade::LevelUp() {
    const IdleData* data = RequireData("next level");
    if (!data) return;
    // The level changes before the event, so listeners read the new value and price. At the end of
    // a level range it stays the same, yet the event is still raised.
    CurrentLevel = data->LevelUp(CurrentLevel);
    OnLevelUp().Raise();
}

void IdleSystem::Upgrade::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::AssetField(v, "Data", Data);
    engine::Field(v, "CurrentLevel", CurrentLevel);
}

void IdleSystem::Initialize() {
    Load();
    if (adapter) {
        adapter->Initialize(upgrades);
    } else {
        engine::Log::Warning("The idle system '{}' has no adapter to hand its upgrades to.", Name());
    }
}

void IdleSystem::Load() {
    const auto levels = engine::SaveStore::Default().Load(SaveKey, std::map<std::int32_t, std::int32_t>{});
    for (Upgrade& upgrade : upgrades) {
        auto it = levels.find(upgrade.Id);
        // An upgrade absent from the save starts at 1, whatever level its fields held. Loading
        // raises no OnLevelUp, so views already showing a level have to be refreshed.
        upgrade.CurrentLevel = it == levels.end() ? 1 : it->second;
    }
}

void IdleSystem::Save() const {
    // Built from the list alone, so a loaded id that no longer has an upgrade is not written back.
    std::map<std::int32_t, std::int32_t> levels;
    // In list order, so that of two upgrades with one id the later one's level is kept.
    for (const Upgrade& upgrade : upgrades) levels.insert_or_assign(upgrade.Id, upgrade.CurrentLevel);
    engine::SaveStore::Default().Save(SaveKey, levels);
}

IdleSystem::Upgrade* IdleSystem::GetUpgradeById(std::int32_t id) {
    for (Upgrade& upgrade : upgrades) {
        // The pointer leads into the vector and holds only until the list reallocates.
        if (upgrade.Id == id) return &upgrade;
    }
    return nullptr;
}

void IdleSystem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "adapter", adapter);
    engine::Field(v, "upgrades", upgrades);
}

ENGINE_REGISTER_TYPE(IdleSystem, "IdleSystem", "Behaviour")

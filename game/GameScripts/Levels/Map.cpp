/*
 * Applies the saved progress to the city's regions, gates and water, and answers searches that
 * span regions. Construct supplies the services and has to run before OnEnable, which subscribes
 * to the experience currency, and before Initialize, which reads the saved record. Lookups walk
 * the regions in list order and leave the matching inside a region to Area. Gate texts are
 * rewritten at each experience change while the map is enabled, and the water moves between a
 * fixed low height and the position it was first found at.
 */
#include "game/GameScripts/Levels/Map.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"

REGISTER_INJECTION(Map, void)
ENGINE_REGISTER_TYPE(Map, "Map", "Behaviour")

void Map::Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> currencies,
                    IPlayerProgressManager* progress) {
    configsProvider = configs;
    currencyManager = currencies;
    playerProgressManager = progress;
    // Without the currency service (an empty registry entry, which its registration logs) nothing is watched.
    experienceCurrency = currencyManager ? &currencyManager->GetCurrency(CurrencyId::Experience) : nullptr;
}

::VirtualCamera* Map::MapCamera() const { return mapCamera.Get(); }

TownHall* Map::Base() const { return base.Get(); }

void Map::SetBase(TownHall* value) { base = value; }

TownHall* Map::GetClosestBase(const engine::Vector3&) const { return base.Get(); }

// Replaces the whole list. An entry can be empty, so each loop over the regions tests it before
// use; the gates are treated the same way.
void Map::SetStates(const std::vector<Area*>& value) { states.assign(value.begin(), value.end()); }

void Map::SetGates(const std::vector<StateGate*>& value) { gates.assign(value.begin(), value.end()); }

void Map::SetPoints(engine::Transform* initial, engine::Transform* respawn) {
    initialSpawnPoint = initial;
    respawnPoint = respawn;
}

void Map::OnEnable() {
    // Construct sets the currency only when the service is there, so the second test matters if
    // the service has gone since then.
    if (!experienceCurrency || !currencyManager) return;
    experienceChanged = experienceCurrency->OnChanged.Connect([this](std::uint64_t) { UpdateGatesText(); });
    // The event reports later changes only; this call brings the texts up to date with whatever
    // changed while the map was disabled.
    UpdateGatesText();
}

void Map::OnDisable() { experienceChanged.Disconnect(); }

void Map::Initialize() {
    const auto& areas = *RequireService(playerProgressManager).PlayerProgress().Areas;
    for (const auto& area : states) {
        if (!area) continue;
        // Props learn their region before the state calls below reach them.
        area->Initialize();
        // Captured is tested before unlocked, so a region recorded as both is shown as captured.
        if (areas.IsAreaCaptured(area->Id())) {
            area->MakeCaptured();
        } else if (areas.IsAreaUnlocked(area->Id())) {
            area->MakeUnlocked();
        } else {
            area->MakeLocked();
        }
    }
    // Gates follow the saved capture of their region, not the amount of experience: reaching the
    // threshold alone does not open one here.
    for (const auto& gate : gates) {
        if (!gate) continue;
        if (areas.IsAreaCaptured(gate->UnlocksWithAreaId())) {
            gate->OpenNow();
        } else {
            gate->CloseNow();
        }
    }
    InitializeWater();
}

// The lookup has to return a pointer: null sends the search on to the next region and the first
// hit ends it, so a duplicate id in a later region is not reached.
template <class Lookup>
auto Map::FirstInStates(Lookup lookup) const -> decltype(lookup(std::declval<Area&>())) {
    for (const auto& state : states) {
        if (!state) continue;
        if (auto* found = lookup(*state)) return found;
    }
    return nullptr;
}

CharactersSpawnPoint* Map::GetCharacterSpawnPoint(CharacterId characterId, int spawnPointId) const {
    // The map takes the kind first, the region the id first.
    return FirstInStates([&](Area& area) { return area.GetCharacterSpawnPoint(spawnPointId, characterId); });
}

QuestGiverViewQuest* Map::GetQuestGiverView(QuestId questId) const {
    return FirstInStates([&](Area& area) { return area.GetQuestGiverView(questId); });
}

ChoiceGiverSpawner* Map::GetChoiceGiverSpawner(int spawnerId) const {
    return FirstInStates([&](Area& area) { return area.GetChoiceGiverSpawner(spawnerId); });
}

// One pass fills both lists, and the full one serves only when the open one is empty. With a match
// 5 units away in a locked region and another 50 away in an unlocked one, the result is the one at
// 50.
CharactersSpawnPoint* Map::GetClosestCharacterSpawnPoint(CharacterId characterId, const engine::Vector3& point) const {
    std::vector<CharactersSpawnPoint*> open;
    std::vector<CharactersSpawnPoint*> all;
    for (const auto& state : states) {
        if (!state) continue;
        std::vector<CharactersSpawnPoint*> found = state->GetCharacterSpawnPoints(characterId);
        if (state->CurrentAreaState() != Area::AreaState::Locked) open.insert(open.end(), found.begin(), found.end());
        all.insert(all.end(), found.begin(), found.end());
    }
    return ListExtensions::GetClosest(open.empty() ? all : open, point);
}

Area* Map::GetState(AreaId id) const {
    for (const auto& area : states) {
        if (area && area->Id() == id) return area.Get();
    }
    return nullptr;
}

// Several gates may wait for the same region; the result is empty when none does.
std::vector<StateGate*> Map::GetGatesThatOpenWith(AreaId id) const {
    std::vector<StateGate*> result;
    for (const auto& gate : gates) {
        if (gate && gate->UnlocksWithAreaId() == id) result.push_back(gate.Get());
    }
    return result;
}

// Reads the amount from the progress record, not from the event's argument, so OnEnable can call
// it without a change having happened. Open gates are passed over.
void Map::UpdateGatesText() {
    const std::uint64_t current = RequireService(playerProgressManager).PlayerProgress().Currencies->ExperienceAmount;
    for (const auto& gate : gates) {
        if (!gate || gate->IsOpen()) continue;
        // A gate tied to no region has no capture threshold to show, so it gets the fixed text.
        if (gate->UnlocksWithAreaId() == AreaId::None) {
            gate->SetKeepPlayingText();
        } else {
            gate->UpdateText(current, Area::CaptureThreshold(RequireService(configsProvider), gate->UnlocksWithAreaId()));
        }
    }
}

void Map::HideAllStates() {
    for (const auto& area : states) {
        if (area && area->Id() != AreaId::Arizona) area->HideAllChildrenExceptGround();
    }
}

void Map::ShowAllStates() {
    for (const auto& area : states) {
        if (area && area->Id() != AreaId::Arizona) area->ShowAllPropsExceptGround();
    }
}

void Map::HideFakeStatesInfo() {
    if (fakeStatesInfoContainer) fakeStatesInfoContainer->GetGameObject().SetActive(false);
}

void Map::InitializeWaterPosition() {
    if (water && initialWaterPosition.SqrMagnitude() < 1e-10f) initialWaterPosition = water->Position();
}

void Map::SetWaterLow() {
    // The position has to be recorded before the water is moved; otherwise the low height would be
    // kept as the one to return to.
    InitializeWaterPosition();
    // Only the height changes; x and z stay as recorded.
    if (water) water->SetPosition({initialWaterPosition.x, LowWaterHeight, initialWaterPosition.z});
}

void Map::SetWaterHigh() {
    InitializeWaterPosition();
    if (water) water->SetPosition(initialWaterPosition);
}

void Map::InitializeWater() {
    // Before the intro has been played the water starts low, which leaves the rise for
    // PlayWaterHigh.
    if (RequireService(playerProgressManager).PlayerProgress().IsIntroPlayed) {
        SetWaterHigh();
    } else {
        SetWaterLow();
    }
}

void Map::PlayWaterHigh() {
    // Puts the water at the start of the rise and also records the position that the tween below
    // ends at.
    SetWaterLow();
    if (!water) return;
    const int id = water->GetGameObject().GetInstanceID();
    // A rise still running under the water's instance id is ended first, so that two tweens do not
    // move the same object.
    engine::Tweens::Kill(id);
    engine::Tweens::NewSequence().Append(engine::Tweens::DoMove(*water, initialWaterPosition, WaterRiseTime)).SetId(id);
}

// The injected services and the recorded water position are left out: they are set at run time.
// Some keys differ from their members in capitals, such as "Base" for base.
void Map::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "InitialSpawnPoint", initialSpawnPoint);
    engine::Field(v, "RespawnPoint", respawnPoint);
    engine::Field(v, "MapCamera", mapCamera);
    engine::Field(v, "fakeStatesInfoContainer", fakeStatesInfoContainer);
    engine::Field(v, "Base", base);
    engine::Field(v, "States", states);
    engine::Field(v, "gates", gates);
    engine::Field(v, "water", water);
}

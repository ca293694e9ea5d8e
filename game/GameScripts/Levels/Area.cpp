/*
 * Runs one region of the map through its states Locked, Unlocked and Captured. Each Make method
 * sets the state and passes it on to the props, spawn points, quest givers and enemy zones. While
 * enabled and not yet captured, the region watches the experience currency and raises
 * OnReadyToBeCaptured once the amount reaches its threshold; the capture itself is left to the
 * listeners. Thresholds come from two configs, a level per region and the experience that level
 * takes. Construct has to run before OnEnable, which otherwise finds no currency to watch.
 */
#include "game/GameScripts/Levels/Area.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Experience/ExperienceConfig.h"
#include "game/GameScripts/Levels/AreaProp.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Quests/IQuestGiver.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

REGISTER_INJECTION(Area, void)
ENGINE_REGISTER_TYPE(Area, "Area", "Behaviour")

engine::Event<Area*> Area::OnReadyToBeCaptured;

// A value without a name comes back as its number, so 7 gives "7".
std::string ToString(Area::AreaState state) {
    switch (state) {
        case Area::AreaState::Locked: return "Locked";
        case Area::AreaState::Unlocked: return "Unlocked";
        case Area::AreaState::Captured: return "Captured";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

void Area::Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> currencies,
                     IPlayerProgressManager* progress) {
    configsProvider = configs;
    currencyManager = currencies;
    playerProgressManager = progress;
    // Without the currency service (an empty registry entry, which its registration logs) nothing is watched.
    experienceCurrency = currencyManager ? &currencyManager->GetCurrency(CurrencyId::Experience) : nullptr;
}

::VirtualCamera* Area::VirtualCamera() const { return virtualCamera.Get(); }

// Replaces the earlier zones and props instead of adding to them.
void Area::SetParts(engine::Transform* groundChild, const std::vector<engine::SpriteRenderer*>& zones,
                    const std::vector<AreaProp*>& props) {
    ground = groundChild;
    enemyZones.assign(zones.begin(), zones.end());
    areaProps.assign(props.begin(), props.end());
}

// Asks the player's progress, not currentAreaState, so the answer does not depend on a Make method
// having run.
bool Area::IsCaptured() const {
    return RequireService(playerProgressManager).PlayerProgress().Areas->IsAreaCaptured(id);
}

void Area::OnEnable() {
    // A region already captured in the progress is not watched, as it has nothing left to
    // announce.
    if (!experienceCurrency || !currencyManager || IsCaptured()) return;
    // The new amount passed in is ignored; CanBeCaptured reads it from the currency again.
    experienceChanged = experienceCurrency->OnChanged.Connect([this](std::uint64_t) { TryToInvokeCapture(); });
}

// Whatever the record says by now: a subscription must not outlive the enabled region.
void Area::OnDisable() { experienceChanged.Disconnect(); }

void Area::Initialize() {
    for (const auto& prop : areaProps) {
        if (prop) prop->Initialize(this);
    }
}

void Area::MakeLocked() {
    currentAreaState = AreaState::Locked;
    for (const auto& prop : areaProps) {
        if (prop) prop->SetLocked();
    }
    for (const auto& point : charactersSpawnPoints) {
        if (point) point->Hide();
    }
    for (const auto& view : questGiverViews) {
        // A view may have no giver, so both are tested before the call.
        if (IQuestGiver* giver = view ? view->QuestGiver() : nullptr) giver->Hide();
    }
    // The zones are only hidden here; their colour is set again when the region is unlocked or
    // captured.
    HideZone();
    engine::Log::Info("{0} State Locked.", ToString(id));
}

void Area::MakeUnlocked() {
    currentAreaState = AreaState::Unlocked;
    for (const auto& prop : areaProps) {
        if (prop) prop->SetUnlocked();
    }
    ShowSpawnPointsAndQuestGivers();
    ShowZone();
    MakeZoneUnCaptured();
    engine::Log::Info("{0} State Unlocked.", ToString(id));
}

void Area::MakeCaptured() {
    currentAreaState = AreaState::Captured;
    for (const auto& prop : areaProps) {
        if (prop) prop->SetCaptured();
    }
    ShowSpawnPointsAndQuestGivers();
    ShowZone();
    MakeZoneCaptured();
    engine::Log::Info("{0} State Captured.", ToString(id));
}

// Without the currency the amount counts as 0, so only a threshold of 0 or less is reached.
float Area::ExperienceAmount() const {
    if (!experienceCurrency || !currencyManager) return 0.0f;
    return static_cast<float>(experienceCurrency->Amount());
}

// Goes in two steps, from region to level and from level to accumulated experience. If the region
// needs level 3 and level 3 stands for 500, the result is 500. Being static, it can be asked for a
// region that has no Area object at hand.
float Area::CaptureThreshold(IConfigsProvider& configs, AreaId id) {
    const std::int32_t level = configs.GetConfig<AreasConfig>()->GetExpLevelToCapture(id);
    return configs.GetConfig<ExperienceConfig>()->GetAccumulatedExp(level);
}

float Area::CaptureThreshold() const { return CaptureThreshold(RequireService(configsProvider), id); }

float Area::UnlockThreshold() const {
    auto& configs = RequireService(configsProvider);
    const std::int32_t level = configs.GetConfig<AreasConfig>()->GetExpLevelToUnlock(id);
    return configs.GetConfig<ExperienceConfig>()->GetAccumulatedExp(level);
}

// Reaching the threshold exactly is enough: with 500 needed, 499 fails and 500 passes. A Locked
// region can qualify too, since only Captured is ruled out.
bool Area::CanBeCaptured() const {
    return currentAreaState != AreaState::Captured && CaptureThreshold() <= ExperienceAmount();
}

bool Area::CanBeUnlocked() const {
    return currentAreaState != AreaState::Unlocked && UnlockThreshold() <= ExperienceAmount();
}

void Area::TryToInvokeCapture() {
    if (!CanBeCaptured()) return;
    // The event is shared by all regions, so listeners tell them apart by the pointer passed.
    OnReadyToBeCaptured.Raise(this);
    // One announcement per connection: later gains raise nothing until OnEnable connects again,
    // which it does only if the progress still shows the region as not captured.
    experienceChanged.Disconnect();
}

void Area::SetChildrenActive(bool active) {
    // A copy: a child's activation may run code that changes the hierarchy.
    const auto children = GetGameObject().GetTransform().Children();
    for (engine::Transform* child : children) {
        // The ground is left as it is, neither hidden nor shown. Only direct children are
        // switched; what lies below them follows its parent.
        if (child != ground.Get()) child->GetGameObject().SetActive(active);
    }
}

void Area::HideAllChildrenExceptGround() { SetChildrenActive(false); }

// Activates each direct child but the ground, whether or not it is listed in areaProps.
void Area::ShowAllPropsExceptGround() { SetChildrenActive(true); }

void Area::SetZonesActive(bool active) {
    for (const auto& zone : enemyZones) {
        if (zone) zone->GetGameObject().SetActive(active);
    }
}

void Area::HideZone() { SetZonesActive(false); }

void Area::ShowZone() { SetZonesActive(true); }

void Area::SetZonesColor(bool captured) {
    // Fetched once for all zones; a zone that is gone is skipped.
    const auto* config = RequireService(configsProvider).GetConfig<AreasConfig>();
    for (const auto& zone : enemyZones) {
        if (zone) zone->SetColor(captured ? config->AllyColor : config->EnemyColor);
    }
}

void Area::MakeZoneUnCaptured() { SetZonesColor(false); }

void Area::MakeZoneCaptured() { SetZonesColor(true); }

void Area::ShowSpawnPointsAndQuestGivers() {
    for (const auto& point : charactersSpawnPoints) {
        if (point) point->Show();
    }
    for (const auto& view : questGiverViews) {
        if (IQuestGiver* giver = view ? view->QuestGiver() : nullptr) giver->Show();
    }
}

void Area::SetQuestGiverViews(const std::vector<QuestGiverViewQuest*>& value) {
    questGiverViews.assign(value.begin(), value.end());
}

void Area::SetChoiceGiverSpawners(const std::vector<ChoiceGiverSpawner*>& value) {
    choiceGiverSpawners.assign(value.begin(), value.end());
}

// The first view with the quest's id wins, and null means there is none, so callers must test the
// result.
QuestGiverViewQuest* Area::GetQuestGiverView(QuestId questId) const {
    for (const auto& view : questGiverViews) {
        if (view && view->QuestId() == questId) return view.Get();
    }
    return nullptr;
}

ChoiceGiverSpawner* Area::GetChoiceGiverSpawner(int spawnerId) const {
    for (const auto& spawner : choiceGiverSpawners) {
        if (spawner && spawner->Id() == spawnerId) return spawner.Get();
    }
    return nullptr;
}

void Area::SetCharactersSpawnPoints(const std::vector<CharactersSpawnPoint*>& value) {
    charactersSpawnPoints.assign(value.begin(), value.end());
}

// Looks at the id alone; if two points share it, the earlier one in the list is returned.
CharactersSpawnPoint* Area::GetCharacterSpawnPoint(int spawnPointId) const {
    for (const auto& point : charactersSpawnPoints) {
        if (point && point->Id() == spawnPointId) return point.Get();
    }
    return nullptr;
}

// Id and character must both fit. With two points of id 1, where only the second contains the
// character, the search passes the first and returns the second.
CharactersSpawnPoint* Area::GetCharacterSpawnPoint(int spawnPointId, CharacterId characterId) const {
    for (const auto& point : charactersSpawnPoints) {
        if (point && point->Id() == spawnPointId && point->Contains(characterId)) return point.Get();
    }
    return nullptr;
}

// Takes the first point that contains the character, so list order decides between several.
CharactersSpawnPoint* Area::GetCharacterSpawnPoint(CharacterId characterId) const {
    for (const auto& point : charactersSpawnPoints) {
        if (point && point->Contains(characterId)) return point.Get();
    }
    return nullptr;
}

// Keeps the list's order and comes back empty, not null, when no point fits.
std::vector<CharactersSpawnPoint*> Area::GetCharacterSpawnPoints(CharacterId characterId) const {
    std::vector<CharactersSpawnPoint*> found;
    for (const auto& point : charactersSpawnPoints) {
        if (point && point->Contains(characterId)) found.push_back(point.Get());
    }
    return found;
}

// The quoted names are what the visitor sees, and they differ from some members: id goes by "Id".
// The current state, the services and the experience connection are not visited, so they have to
// be set up at run time by Construct, OnEnable and the Make methods.
void Area::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", id);
    engine::Field(v, "CharactersSpawnPoints", charactersSpawnPoints);
    engine::Field(v, "QuestGiverViews", questGiverViews);
    engine::Field(v, "choiceGiverSpawners", choiceGiverSpawners);
    engine::Field(v, "enemyZones", enemyZones);
    engine::Field(v, "virtualCamera", virtualCamera);
    engine::Field(v, "areaProps", areaProps);
    engine::Field(v, "ground", ground);
}

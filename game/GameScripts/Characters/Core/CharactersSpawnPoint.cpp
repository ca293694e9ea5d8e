/*
 * Populates an area with clones of character templates and replaces those that leave. Show starts
 * the spawn loop and, when nothing is loaded, Initialize, whose LoadFrom continues itself from one
 * load callback to the next. The last step sets areTemplatesLoaded, which releases the waiting
 * loop, and runs the fill. Clones are listed in characters, whose size decides how many are
 * missing, and their detach event leads back to RemoveCharacter. Construct has to come first,
 * since loading and spawning use its services.
 */
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/routines/WaitWhile.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/ISpawnPointSpawnable.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"

ENGINE_REGISTER_TYPE(CharactersSpawnPoint, "CharactersSpawnPoint", "Behaviour")
REGISTER_INJECTION(CharactersSpawnPoint, void)

void CharactersSpawnPoint::Construct(IConfigsProvider* configsProvider, IAssetsProvider* assets) {
    assetsProvider = assets;
    charactersConfig = RequireService(configsProvider).GetConfig<CharactersConfig>();
}

void CharactersSpawnPoint::SetArea(SpawnAreaShape areaShape, float areaRadius, engine::Vector2 areaSize) {
    shape = areaShape;
    radius = areaRadius;
    size = areaSize;
}

std::vector<Character*> CharactersSpawnPoint::Characters() const {
    std::vector<Character*> live;
    for (const auto& c : characters) {
        // Skips people already destroyed, so the result can be shorter than the list that IsFull
        // counts.
        if (c) live.push_back(c.Get());
    }
    return live;
}

// Counts entries, hidden people included. The cast keeps the comparison signed, so a MaxCount of
// zero or less is simply full.
bool CharactersSpawnPoint::IsFull() const { return static_cast<int>(characters.size()) >= maxCount; }

bool CharactersSpawnPoint::Contains(CharacterId kind) const {
    return std::find(characterIds.begin(), characterIds.end(), kind) != characterIds.end();
}

void CharactersSpawnPoint::Show() {
    // Set before StartSpawn and the fill, which both do nothing while it is false.
    isActive = true;
    if (!spawning) StartSpawn();
    for (const auto& c : characters) {
        if (c) c->GetGameObject().SetActive(true);
    }
    if (isInitialized) {
        FillWithRandomCharacters();
    } else {
        engine::Ref<CharactersSpawnPoint> self(this);
        // If a load is already running, Initialize returns without keeping this callback; the
        // callback given to that load does the filling.
        Initialize([self] {
            if (self) self->FillWithRandomCharacters();
        });
    }
}

void CharactersSpawnPoint::Hide() {
    isActive = false;
    StopSpawn();
    for (const auto& c : characters) {
        if (c) c->GetGameObject().SetActive(false);
    }
    // A load still in progress is left to finish. Its fill then finds isActive false and adds
    // nobody, and the templates stay ready for the next Show.
    if (isInitialized) Release();
}

engine::Vector3 CharactersSpawnPoint::GetRandomLocalPosition() const {
    if (shape == SpawnAreaShape::Rectangle) {
        // Size holds full lengths centred on the point, and its y is the depth along z: a size of
        // 6 by 4 gives x between -3 and 3, z between -2 and 2.
        return {engine::Random::Range(-size.x / 2, size.x / 2), 0, engine::Random::Range(-size.y / 2, size.y / 2)};
    }
    const engine::Vector2 p = engine::Random::InsideUnitCircle() * radius;
    return {p.x, 0, p.y};
}

engine::Vector3 CharactersSpawnPoint::GetRandomWorldPosition() const {
    return GetTransform().TransformPoint(GetRandomLocalPosition());
}

void CharactersSpawnPoint::FillWithRandomCharacters() {
    if (!isActive) return;
    // The number is fixed at the start: with MaxCount 5 and 3 people it makes 2 attempts. A failed
    // spawn uses up its attempt, so the loop ends even when nothing can be spawned.
    for (int missing = maxCount - static_cast<int>(characters.size()); missing > 0; --missing) SpawnRandomCharacter();
}

void CharactersSpawnPoint::SpawnRandomCharacter() {
    if (loadedTemplates.empty()) {
        engine::Log::Error("Spawn point {0} ('{1}') has no loaded kind to spawn.", id, GetGameObject().Name());
        return;
    }
    const auto [kind, templ] = ListExtensions::GetRandomKeyValuePair(loadedTemplates);
    // The map holds Refs, so a template can have been destroyed since it was loaded.
    if (!templ) {
        engine::Log::Error("Spawn point {0}: the template of {1} is gone.", id, ToString(kind));
        return;
    }
    auto* character = AssetsProvider::Instantiate<Character>(templ->GetGameObject(), InjectionMethod::ObjectHierarchy,
                                                            &GetTransform(), true);
    if (!character) return;
    character->GetTransform().SetLocalPosition(GetRandomLocalPosition());
    // Only kinds with an EnemyConfig get a configured speed; others keep what their template gave
    // them.
    if (auto* enemy = dynamic_cast<EnemyConfig*>(charactersConfig->GetConfig(kind).Get())) {
        character->SetSpeed(enemy->MoveSpeed);
    }
    // Everyone is counted, but only an ISpawnPointSpawnable reports its own departure through the
    // event below.
    characters.emplace_back(character);
    if (auto* spawnable = dynamic_cast<ISpawnPointSpawnable*>(character)) {
        spawnable->SetSpawnPoint(this);
        engine::Ref<CharactersSpawnPoint> self(this);
        // Stored by instance id so that RemoveCharacter can drop the connection of exactly this
        // person.
        detachments[character->GetInstanceID()] = spawnable->OnDetachedFromSpawnPoint().Connect(
            [self](ISpawnPointSpawnable& detached) {
                if (self) self->SpawnableOnDetachedFromSpawnPoint(detached);
            });
    }
}

void CharactersSpawnPoint::StartSpawn() {
    if (!isActive) return;
    // Ending any earlier loop first keeps the point at one loop, however often this is called.
    StopSpawn();
    spawning = StartRoutine(Spawning(), "CharactersSpawnPoint::Spawning");
}

void CharactersSpawnPoint::StopSpawn() {
    StopRoutine(spawning);
    // Clearing the handle lets Show see that no loop is running.
    spawning = {};
}

engine::Routine CharactersSpawnPoint::Spawning() {
    while (true) {
        co_await engine::WaitUntil([this] { return areTemplatesLoaded; });
        // The delay starts only once a place is free: with 5 of 5 people and a delay of 1 to 2
        // seconds, a departure at second 10 is replaced at about second 11 to 12.
        co_await engine::WaitWhile([this] { return IsFull(); });
        co_await engine::WaitForSeconds{engine::Random::Range(randomDelay.x, randomDelay.y)};
        SpawnRandomCharacter();
    }
}

void CharactersSpawnPoint::Release() {
    // Invalidates a load in flight: its callback captured, say, 0, now finds 1 and returns without
    // touching the new state.
    ++loadGeneration;
    isLoading = false;
    areTemplatesLoaded = false;
    isInitialized = false;
    if (assetsProvider && charactersConfig) {
        for (const auto& [kind, templ] : loadedTemplates) {
            (void)templ;
            // Gives back one template per loaded kind, matching the one LoadObject call made for
            // it. The map is cleared only afterwards, because this loop reads its keys.
            if (CharacterConfig* entry = charactersConfig->GetConfig(kind).Get()) assetsProvider->Release(entry->Template);
        }
    }
    loadedTemplates.clear();
}

void CharactersSpawnPoint::Initialize(std::function<void()> onComplete) {
    if (isInitialized || isLoading) return;
    if (!assetsProvider || !charactersConfig) {
        engine::Log::Error("Spawn point {0} ('{1}') has no services: nothing is loaded.", id, GetGameObject().Name());
        return;
    }
    isLoading = true;
    // Kinds left from a load that failed halfway would otherwise be taken for duplicates in
    // LoadFrom.
    loadedTemplates.clear();
    LoadFrom(0, std::move(onComplete));
}

void CharactersSpawnPoint::LoadFrom(std::size_t index, std::function<void()> onComplete) {
    // Past the last kind the load is complete; an empty list gets here at once, with no template.
    // The flag is set before onComplete runs.
    if (index == characterIds.size()) {
        isLoading = false;
        areTemplatesLoaded = true;
        if (onComplete) onComplete();
        isInitialized = true;
        return;
    }
    const CharacterId kind = characterIds[index];
    AssetRef reference;
    // A repeated kind, a missing entry and an empty one all end the whole load here. With Girl,
    // Boxer, Girl it stops at index 2, areTemplatesLoaded stays false and the loop keeps waiting.
    // Clearing isLoading lets a later Show try again.
    try {
        if (loadedTemplates.contains(kind)) {
            throw engine::DuplicateKeyException("An item with the same key has already been added. Key: " + ToString(kind));
        }
        CharacterConfig* entry = charactersConfig->GetConfig(kind).Get();
        if (!entry) throw engine::KeyNotFoundException("The config of " + ToString(kind) + " is empty.");
        reference = entry->Template;
    } catch (const std::exception& e) {
        isLoading = false;
        engine::Log::Error("Spawn point {0} ('{1}') cannot load {2}: {3}", id, GetGameObject().Name(), ToString(kind),
                           e.what());
        return;
    }
    engine::Ref<CharactersSpawnPoint> self(this);
    const int generation = loadGeneration;
    assetsProvider->LoadObject(reference).Then(
        [self, generation, index, kind, onComplete](const engine::Task<engine::Object*>& loaded) {
            // The point may have been destroyed or released while the template loaded, so this
            // comes before any use of its members.
            if (!self || self->loadGeneration != generation) return;
            // A failed task, an empty result and an object of another class all become null here
            // and share the error below.
            auto* templ = dynamic_cast<engine::GameObject*>(loaded.IsFailed() ? nullptr : loaded.Result());
            Character* character = templ ? templ->GetComponent<Character>() : nullptr;
            if (!character) {
                self->isLoading = false;
                engine::Log::Error("Spawn point {0}: the template of {1} did not load as a character.", self->id,
                                   ToString(kind));
                return;
            }
            self->loadedTemplates.emplace(kind, character);
            // The next kind is requested only after this one succeeded, so kinds load in list
            // order.
            self->LoadFrom(index + 1, onComplete);
        });
}

void CharactersSpawnPoint::RemoveCharacter(Character& character) {
    detachments.erase(character.GetInstanceID());
    // Also sweeps out entries whose character was destroyed, so they stop taking up places. The
    // shorter list is what wakes the spawn loop.
    std::erase_if(characters, [&](const engine::Ref<Character>& c) { return !c || c.Get() == &character; });
}

void CharactersSpawnPoint::OnRecruited(Recruit& recruit) { RemoveCharacter(recruit); }

void CharactersSpawnPoint::SpawnableOnDetachedFromSpawnPoint(ISpawnPointSpawnable& spawnable) {
    if (auto* character = dynamic_cast<Character*>(&spawnable)) RemoveCharacter(*character);
}

// Has no effect before the first Show. OnDisable leaves isActive alone, so enabling a shown point
// again resumes its spawning.
void CharactersSpawnPoint::OnEnable() { StartSpawn(); }

void CharactersSpawnPoint::OnDisable() { StopSpawn(); }

void CharactersSpawnPoint::OnDestroy() {
    // A point whose templates were already released has an empty map and skips this.
    if (!loadedTemplates.empty()) Release();
}

void CharactersSpawnPoint::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", id);
    engine::Field(v, "CharacterIds", characterIds);
    engine::Field(v, "Shape", shape);
    engine::Field(v, "Radius", radius);
    engine::Field(v, "Size", size);
    engine::Field(v, "RandomDelay", randomDelay);
    engine::Field(v, "MaxCount", maxCount);
}

REGISTER_RUN_SUMMARY_SECTION("spawnPoints", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    IGameFactory* factory = locator ? locator->GetService<IGameFactory>() : nullptr;
    ::Map* map = factory ? factory->Map() : nullptr;
    // Without a locator, factory or map the section is a JSON null rather than an empty list.
    if (!map) return nullptr;
    nlohmann::json regions = nlohmann::json::array();
    for (const auto& area : map->States()) {
        if (!area) continue;
        int shown = 0;
        std::size_t people = 0;
        for (const auto& point : area->CharactersSpawnPoints()) {
            if (!point) continue;
            shown += point->IsActive() ? 1 : 0;
            // Hidden people count here, destroyed ones do not. The "points" figure below is the
            // full list size, so it includes empty entries that this loop skips.
            people += point->Characters().size();
        }
        regions.push_back({{"region", ToString(area->Id())},
                           {"points", area->CharactersSpawnPoints().size()},
                           {"shown", shown},
                           {"people", people}});
    }
    return regions;
});

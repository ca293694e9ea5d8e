#pragma once
// A place of the city that keeps up to MaxCount people of its kinds around it. The first Show loads the kinds'
// templates one after another and then fills the point at once; while shown, a spawn loop clones one random
// person a random delay after each departure (a person that joins the gang detaches itself). Hide deactivates
// its people (they stay counted), stops the loop and releases the templates, which a later Show loads again.
//
// A second Show while the templates load joins that load. The loop does not test the count again after its
// delay, so a fill during the delay can leave the point one person over MaxCount.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Character;
class CharactersConfig;
class IAssetsProvider;
class IConfigsProvider;
class ISpawnPointSpawnable;
class Recruit;

class CharactersSpawnPoint : public engine::Behaviour, public IInjectable {
public:
    enum class SpawnAreaShape : std::int32_t { Circle = 0, Rectangle = 1 };

    void Construct(IConfigsProvider* configsProvider, IAssetsProvider* assetsProvider);

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    const std::vector<CharacterId>& CharacterIds() const { return characterIds; }
    void SetCharacterIds(std::vector<CharacterId> value) { characterIds = std::move(value); }
    SpawnAreaShape Shape() const { return shape; }
    float Radius() const { return radius; }
    engine::Vector2 Size() const { return size; }
    void SetArea(SpawnAreaShape areaShape, float areaRadius, engine::Vector2 areaSize);
    engine::Vector2 RandomDelay() const { return randomDelay; }
    void SetRandomDelay(engine::Vector2 value) { randomDelay = value; }
    int MaxCount() const { return maxCount; }
    void SetMaxCount(int value) { maxCount = value; }

    // The people that belong to the point now; some may be destroyed.
    std::vector<Character*> Characters() const;
    bool IsInitialized() const { return isInitialized; }
    bool IsActive() const { return isActive; }
    bool IsFull() const;
    bool Contains(CharacterId kind) const;

    void Show();
    void Hide();
    // A point inside the area: y is 0, x and z within the circle or the rectangle (before the point's pose).
    engine::Vector3 GetRandomLocalPosition() const;
    engine::Vector3 GetRandomWorldPosition() const;

    // Only while shown: clones the people that the point lacks, at once.
    void FillWithRandomCharacters();
    void SpawnRandomCharacter();
    void StartSpawn();
    void StopSpawn();
    // Gives the templates back to the catalogue; the next Show loads them again.
    void Release();
    // Loads every kind's template in order, then calls onComplete; nothing when already loaded or loading.
    void Initialize(std::function<void()> onComplete);

    void RemoveCharacter(Character& character);
    void OnRecruited(Recruit& recruit);
    void SpawnableOnDetachedFromSpawnPoint(ISpawnPointSpawnable& spawnable);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void LoadFrom(std::size_t index, std::function<void()> onComplete);
    engine::Routine Spawning();

    int id = 0;
    std::vector<CharacterId> characterIds;
    SpawnAreaShape shape = SpawnAreaShape::Circle;
    float radius = 1;
    engine::Vector2 size;
    engine::Vector2 randomDelay{1, 2};
    int maxCount = 5;

    IAssetsProvider* assetsProvider = nullptr;
    CharactersConfig* charactersConfig = nullptr;
    engine::RoutineHandle spawning;
    std::map<CharacterId, engine::Ref<Character>> loadedTemplates;
    bool areTemplatesLoaded = false;
    bool isLoading = false;
    // Counts the loads, so a load that a Release overtook drops its result.
    int loadGeneration = 0;
    std::vector<engine::Ref<Character>> characters;
    std::map<int, engine::ScopedConnection> detachments;
    bool isInitialized = false;
    bool isActive = false;
};

template <>
struct engine::EnumTraits<CharactersSpawnPoint::SpawnAreaShape> : engine::EnumRange<0, 1> {};

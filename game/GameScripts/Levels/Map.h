#pragma once
// The root of the city: its regions, the gates between them, the spawn and respawn points, the map camera,
// the water and the placeholder region information. Map::Initialize shows the saved states; while enabled the
// map keeps the closed gates' texts in step with the player's experience.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Quests/QuestId.h"

class Area;
class CharactersSpawnPoint;
class ChoiceGiverSpawner;
class Currency;
class ICurrencyManager;
class IConfigsProvider;
class IPlayerProgressManager;
class QuestGiverViewQuest;
class StateGate;
class TownHall;
class VirtualCamera;

class Map : public engine::Behaviour, public IInjectable {
public:
    // The water's height while it is low (the intro raises it).
    static constexpr float LowWaterHeight = -5.0f;
    static constexpr float WaterRiseTime = 0.3f;

    void Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> currencies,
                   IPlayerProgressManager* progress);

    engine::Transform* InitialSpawnPoint() const { return initialSpawnPoint.Get(); }
    engine::Transform* RespawnPoint() const { return respawnPoint.Get(); }
    ::VirtualCamera* MapCamera() const;
    engine::Transform* FakeStatesInfoContainer() const { return fakeStatesInfoContainer.Get(); }
    TownHall* Base() const;
    void SetBase(TownHall* value);
    engine::Transform* Water() const { return water.Get(); }
    const std::vector<engine::Ref<Area>>& States() const { return states; }
    const std::vector<engine::Ref<StateGate>>& Gates() const { return gates; }
    void SetStates(const std::vector<Area*>& value);
    void SetGates(const std::vector<StateGate*>& value);
    void SetPoints(engine::Transform* initial, engine::Transform* respawn);
    void SetWater(engine::Transform* value) { water = value; }
    void SetFakeStatesInfoContainer(engine::Transform* value) { fakeStatesInfoContainer = value; }

    // The saved state of every region, each gate open or closed by the saved capture it waits for, the water.
    void Initialize();
    // The first region with the id, or none.
    Area* GetState(AreaId id) const;
    std::vector<StateGate*> GetGatesThatOpenWith(AreaId id) const;
    // The first region's spawn point with the id and the kind, or none.
    CharactersSpawnPoint* GetCharacterSpawnPoint(CharacterId characterId, int spawnPointId) const;
    // The spawn point of the kind closest to the point among the regions that are not locked, so that nothing
    // points the player into a region it cannot enter; among all regions only when none of those has the kind.
    CharactersSpawnPoint* GetClosestCharacterSpawnPoint(CharacterId characterId, const engine::Vector3& point) const;
    // The first region's giver with the id, or none.
    QuestGiverViewQuest* GetQuestGiverView(QuestId questId) const;
    ChoiceGiverSpawner* GetChoiceGiverSpawner(int spawnerId) const;
    // The city has one base: it is the closest to any point.
    TownHall* GetClosestBase(const engine::Vector3& point) const;
    void UpdateGatesText();
    // Every region but Arizona, where the intro plays.
    void HideAllStates();
    void ShowAllStates();
    void HideFakeStatesInfo();

    void InitializeWater();
    void SetWaterLow();
    void SetWaterHigh();
    void PlayWaterHigh();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitializeWaterPosition();
    // The first region's lookup result that is not none.
    template <class Lookup>
    auto FirstInStates(Lookup lookup) const -> decltype(lookup(std::declval<Area&>()));

    engine::Ref<engine::Transform> initialSpawnPoint;
    engine::Ref<engine::Transform> respawnPoint;
    engine::Ref<::VirtualCamera> mapCamera;
    engine::Ref<engine::Transform> fakeStatesInfoContainer;
    engine::Ref<TownHall> base;
    std::vector<engine::Ref<Area>> states;
    std::vector<engine::Ref<StateGate>> gates;
    engine::Ref<engine::Transform> water;

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    Currency* experienceCurrency = nullptr;
    engine::ScopedConnection experienceChanged;
    engine::Vector3 initialWaterPosition;
};

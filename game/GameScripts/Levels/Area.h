#pragma once
// A region of the map. It shows its state through its props and zone markings, and while the saved record
// does not say it is captured it watches the player's experience: the first change that brings the amount to
// its capture threshold raises OnReadyToBeCaptured with it, once. Nothing is tested when it is enabled, so a
// threshold already reached takes effect at the next change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Quests/QuestId.h"

class AreaProp;
class CharactersSpawnPoint;
class ChoiceGiverSpawner;
class QuestGiverViewQuest;
class Currency;
class ICurrencyManager;
class IConfigsProvider;
class IPlayerProgressManager;
class VirtualCamera;

class Area : public engine::Behaviour, public IInjectable {
public:
    enum class AreaState : std::int32_t {
        Locked = 0,
        Unlocked = 1,
        Captured = 2,
    };
    static constexpr std::int32_t AreaStateCount = 3;

    // Raised with the region whose threshold the experience reached; the capture sequence listens.
    static engine::Event<Area*> OnReadyToBeCaptured;

    void Construct(IConfigsProvider* configs, engine::Ref<ICurrencyManager> currencies,
                   IPlayerProgressManager* progress);

    AreaId Id() const { return id; }
    void SetId(AreaId value) { id = value; }
    AreaState CurrentAreaState() const { return currentAreaState; }
    ::VirtualCamera* VirtualCamera() const;
    engine::Transform* Ground() const { return ground.Get(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& EnemyZones() const { return enemyZones; }
    const std::vector<engine::Ref<AreaProp>>& AreaProps() const { return areaProps; }
    const std::vector<engine::Ref<CharactersSpawnPoint>>& CharactersSpawnPoints() const { return charactersSpawnPoints; }
    void SetCharactersSpawnPoints(const std::vector<CharactersSpawnPoint*>& value);
    const std::vector<engine::Ref<QuestGiverViewQuest>>& QuestGiverViews() const { return questGiverViews; }
    void SetQuestGiverViews(const std::vector<QuestGiverViewQuest*>& value);
    const std::vector<engine::Ref<ChoiceGiverSpawner>>& ChoiceGiverSpawners() const { return choiceGiverSpawners; }
    void SetChoiceGiverSpawners(const std::vector<ChoiceGiverSpawner*>& value);
    void SetParts(engine::Transform* groundChild, const std::vector<engine::SpriteRenderer*>& zones,
                  const std::vector<AreaProp*>& props);
    // The saved record says it is captured.
    bool IsCaptured() const;

    // Each prop learns its region.
    void Initialize();
    void MakeLocked();
    void MakeUnlocked();
    void MakeCaptured();

    // Not captured yet and the capture threshold at or below the live experience.
    bool CanBeCaptured() const;
    bool CanBeUnlocked() const;
    void TryToInvokeCapture();
    // The amount of experience that captures the region (its place in the areas config gives its level), and
    // the one that would unlock it.
    static float CaptureThreshold(IConfigsProvider& configs, AreaId id);
    float CaptureThreshold() const;
    float UnlockThreshold() const;

    // The first spawn point with the id (and the kind), or none.
    CharactersSpawnPoint* GetCharacterSpawnPoint(int spawnPointId) const;
    CharactersSpawnPoint* GetCharacterSpawnPoint(int spawnPointId, CharacterId characterId) const;
    CharactersSpawnPoint* GetCharacterSpawnPoint(CharacterId characterId) const;
    // Every spawn point of the kind, in the region's order.
    std::vector<CharactersSpawnPoint*> GetCharacterSpawnPoints(CharacterId characterId) const;
    // The first of the region's givers with the id, or none.
    QuestGiverViewQuest* GetQuestGiverView(QuestId questId) const;
    ChoiceGiverSpawner* GetChoiceGiverSpawner(int spawnerId) const;

    void HideAllChildrenExceptGround();
    void ShowAllPropsExceptGround();
    void HideZone();
    void ShowZone();
    void MakeZoneUnCaptured();
    void MakeZoneCaptured();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetChildrenActive(bool active);
    void ShowSpawnPointsAndQuestGivers();
    void SetZonesActive(bool active);
    void SetZonesColor(bool captured);
    float ExperienceAmount() const;

    AreaId id = AreaId::None;
    std::vector<engine::Ref<CharactersSpawnPoint>> charactersSpawnPoints;
    std::vector<engine::Ref<QuestGiverViewQuest>> questGiverViews;
    // Their countdowns, not the region's state, take them away and bring them back.
    std::vector<engine::Ref<ChoiceGiverSpawner>> choiceGiverSpawners;
    std::vector<engine::Ref<engine::SpriteRenderer>> enemyZones;
    engine::Ref<::VirtualCamera> virtualCamera;
    std::vector<engine::Ref<AreaProp>> areaProps;
    engine::Ref<engine::Transform> ground;

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    // Owned by the currency service, a behaviour service that outlives the city; the subscription also ends
    // with the currency if it goes first.
    engine::Ref<ICurrencyManager> currencyManager;
    Currency* experienceCurrency = nullptr;
    engine::ScopedConnection experienceChanged;

    AreaState currentAreaState = AreaState::Locked;
};

// The value's name; a value outside the enumeration shows its number.
std::string ToString(Area::AreaState state);

template <>
struct engine::EnumTraits<Area::AreaState> : engine::EnumRange<0, Area::AreaStateCount - 1> {};

#pragma once
// Everything the player has achieved, in one record that every subsystem reads and changes in memory; it is
// stored whole under one key when the application loses focus.
//
// Nested records and list entries are shared: an object that took one keeps it when the record is replaced
// (PlayerProgressManager::Clear), and entries stay where they are when a list grows. A nested record that is
// none was absent from the stored record; PlayerProgressManager repairs that after loading.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/time/DateTime.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Common/ReactiveBool.h"
#include "game/GameScripts/Common/ReactiveFloat.h"
#include "game/GameScripts/Common/ReactiveInt.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestId.h"

class PlayerProgress {
public:
    class CurrenciesData {
    public:
        std::uint64_t BillsAmount = 0;
        std::uint64_t IntelAmount = 0;
        std::uint64_t GemsAmount = 0;
        std::uint64_t ExperienceAmount = 0;

        void VisitFields(engine::FieldVisitor& v);
    };

    class PlayerUpgradesData {
    public:
        class UpgradeData {
        public:
            explicit UpgradeData(UpgradeId id = UpgradeId::RecruitingSpeed);
            UpgradeData(UpgradeId id, const ReactiveInt& level);

            UpgradeId Id;
            ReactiveInt Level;

            void VisitFields(engine::FieldVisitor& v);
        };

        // One entry per upgrade, in enumeration order, each at level 1.
        PlayerUpgradesData();

        // The saved level of the upgrade (kept alive for as long as a caller holds it), or none.
        std::shared_ptr<ReactiveInt> GetUpgradeLevel(UpgradeId id) const;
        // Raises the level by one (the level's own event first), then OnAnyUpgradeLevelUp. An upgrade without
        // an entry is a KeyNotFoundException.
        void LevelUp(UpgradeId id);
        std::int32_t GetAllUpgradesLevel() const;
        float GetAllUpgradesAverageLevel() const;
        // The levels bought beyond level 1.
        std::int32_t GetAllBoughtUpgradesLevel() const;
        float GetAllBoughtUpgradesAverageLevel() const;

        std::vector<std::shared_ptr<UpgradeData>> UpgradesData;
        // Not saved.
        engine::Event<> OnAnyUpgradeLevelUp;

        void VisitFields(engine::FieldVisitor& v);
    };

    class QuestsData {
    public:
        class QuestData {
        public:
            class StageData {
            public:
                explicit StageData(std::int32_t number = 1, float completedSteps = 0.0f);

                std::int32_t Number;
                float CompletedSteps;

                void VisitFields(engine::FieldVisitor& v);
            };

            explicit QuestData(QuestId id = QuestId::FirstRecruits);

            // 0 for a stage without an entry.
            float GetStageCompletedSteps(std::int32_t stageNumber) const;
            // Adds to the stage (appending it when absent), never beyond the maximum.
            void AddStageCompletedSteps(std::int32_t stageNumber, float steps, float maximum);
            // A stage that would fall below 0 loses its entry; an absent stage is left alone.
            void RemoveStageCompletedSteps(std::int32_t stageNumber, float steps);

            QuestId Id;
            Quest::State State = Quest::State::Locked;
            std::int32_t CurrentStageNumber = 1;
            std::vector<StageData> StagesData;

            void VisitFields(engine::FieldVisitor& v);

        private:
            StageData* FindStage(std::int32_t stageNumber);
        };

        std::shared_ptr<QuestData> GetQuestData(QuestId id) const;
        // Appends new data for the id without looking for an existing entry.
        std::shared_ptr<QuestData> AddQuestData(QuestId id);

        std::vector<std::shared_ptr<QuestData>> QuestsDataList;

        void VisitFields(engine::FieldVisitor& v);
    };

    class BackpackData {
    public:
        class BackpackDataItem {
        public:
            explicit BackpackDataItem(CharacterId id = CharacterId::None, std::int32_t count = 0);

            CharacterId Id;
            std::int32_t Count;

            void VisitFields(engine::FieldVisitor& v);
        };

        std::shared_ptr<BackpackDataItem> GetItem(CharacterId id) const;
        // Counts one more of the id, appending an item with count 1 when there is none.
        std::shared_ptr<BackpackDataItem> AddItem(CharacterId id);
        // Counts one fewer; the item leaves the list at 0 or less and is still returned. None when absent.
        std::shared_ptr<BackpackDataItem> RemoveItem(CharacterId id);
        // The count is 0 when the id is absent.
        bool Contains(CharacterId id, std::int32_t& count) const;

        std::vector<std::shared_ptr<BackpackDataItem>> Items;

        void VisitFields(engine::FieldVisitor& v);
    };

    class ChoicesData {
    public:
        void SetAvailableChoices(const std::vector<ChoiceId>& choices);
        void RemoveAvailableChoice(ChoiceId id);
        // These need a pool that is not empty: an empty one is the list's index error
        // (ArgumentOutOfRangeException).
        ChoiceId GetFirstChoice() const;
        ChoiceId DequeueFirstChoice();
        // At a uniformly random index of the pool, from the platform's random numbers.
        ChoiceId GetRandomChoice() const;
        ChoiceId DequeueRandomChoice();

        // The choices still to offer.
        std::vector<ChoiceId> AvailableChoices;

        void VisitFields(engine::FieldVisitor& v);

    private:
        std::size_t CheckedIndex(int index) const;
    };

    class AreasData {
    public:
        class AreaData {
        public:
            explicit AreaData(AreaId id = AreaId::None, Area::AreaState state = Area::AreaState::Locked);

            AreaId Id;
            Area::AreaState State;

            void VisitFields(engine::FieldVisitor& v);
        };

        // The first region, Arizona, unlocked.
        AreasData();

        std::shared_ptr<AreaData> GetAreaData(AreaId id) const;
        // Only Unlocked answers true: a captured region is not "unlocked".
        bool IsAreaUnlocked(AreaId id) const;
        bool IsAreaCaptured(AreaId id) const;
        void RegisterCapturedArea(AreaId id);
        // Also turns a captured region back to Unlocked.
        void RegisterUnlockedArea(AreaId id);
        std::int32_t GetCapturedAreasCount() const;

        std::vector<std::shared_ptr<AreaData>> AreasDataList;
        // Set once the publisher reporting told of the first region's start.
        bool IsFirstAreaStarted = false;

        void VisitFields(engine::FieldVisitor& v);

    private:
        void SetState(AreaId id, Area::AreaState state);
    };

    class MissionsData {
    public:
        class MissionData {
        public:
            explicit MissionData(MissionId id = MissionId::FirstRecruiting, std::int32_t completedSteps = 0);

            MissionId Id;
            ReactiveInt CompletedSteps;

            void VisitFields(engine::FieldVisitor& v);
        };

        std::shared_ptr<MissionData> GetMissionData(MissionId id) const;
        bool TryGetMissionData(MissionId id, std::shared_ptr<MissionData>& data) const;
        // Each of these writes the entry (its own change event first, appending it when absent), then raises
        // OnMissionDataChanged with it.
        void IncrementMissionCompletedSteps(MissionId id, std::int32_t steps);
        void IncrementMissionCompletedStep(MissionId id);
        void SetMissionCompletedSteps(MissionId id, std::int32_t steps);

        std::vector<std::shared_ptr<MissionData>> MissionsDataList;
        // Not saved.
        engine::Event<std::shared_ptr<MissionData>> OnMissionDataChanged;

        void VisitFields(engine::FieldVisitor& v);
    };

    class CamoSkillData {
    public:
        ReactiveBool IsUnlocked{false};
        // Seconds of camouflage left.
        ReactiveFloat CamouflageTime{0.0f};
        // Seconds of recovery left.
        ReactiveFloat RecoveryTime{0.0f};
        // -1: none.
        std::int32_t CamoModelIndex = -1;
        engine::DateTime RecoveryStartTime;

        void VisitFields(engine::FieldVisitor& v);
    };

    // A new record for a player who starts at the given level, with every nested record new.
    explicit PlayerProgress(std::int32_t currentLevelNumber);

    std::int32_t CurrentLevelNumber;
    std::int32_t CurrentLevelIndex = 0;
    bool IsVibroEnabled = true;
    bool IsSoundEnabled = true;
    bool IsIntroPlayed = false;
    engine::Vector3 PlayerPosition;
    // All four zero, not the identity: no rotation was saved yet.
    engine::Quaternion PlayerRotation{0.0f, 0.0f, 0.0f, 0.0f};
    // 0: no saved health, the spy starts full.
    float CurrentHealth = 0.0f;
    std::shared_ptr<CurrenciesData> Currencies;
    std::shared_ptr<PlayerUpgradesData> PlayerUpgrades;
    std::shared_ptr<QuestsData> Quests;
    std::shared_ptr<BackpackData> Backpack;
    std::shared_ptr<ChoicesData> Choices;
    std::shared_ptr<AreasData> Areas;
    std::shared_ptr<MissionsData> Missions;
    std::shared_ptr<CamoSkillData> CamoSkill;

    void VisitFields(engine::FieldVisitor& v);

private:
    // A nested record that may be none: written only when present; read into a new record, or none when
    // nothing usable is stored.
    template <class R>
    static void NestedRecord(engine::FieldVisitor& v, std::string_view name, std::shared_ptr<R>& record);
    // A list of shared entries: read like any list (stored entries overwrite those in place, new ones are
    // made for the rest, and an entry that is not a record is left out).
    template <class R>
    static void RecordList(engine::FieldVisitor& v, std::string_view name, std::vector<std::shared_ptr<R>>& list);
};

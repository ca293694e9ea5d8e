#pragma once
// A list of numbered idle upgrades whose levels live in the save store under one key, "IdleSystem" (upgrade id
// to level). The levels are read once, when the object is created, and written only by Save. The adapter
// shares the system's upgrades, not copies of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleData.h"

class IdleAdapter;

class IdleSystem : public engine::Behaviour {
public:
    static constexpr const char* SaveKey = "IdleSystem";

    class Upgrade {
    public:
        struct SaveData {
            std::int32_t id = 0;
            std::int32_t currentLevel = 1;
        };

        Upgrade() = default;
        Upgrade(std::int32_t id, IdleData* data) : Id(id), Data(data) {}
        // Moving takes the listeners along; there is no copy, as two upgrades never share one level.
        Upgrade(Upgrade&&) noexcept = default;
        Upgrade& operator=(Upgrade&&) noexcept = default;

        std::int32_t Id = 0;
        engine::Ref<IdleData> Data;
        std::int32_t CurrentLevel = 1;
        engine::Event<>& OnLevelUp();

        // The data's rules at the current level; an upgrade without data logs an error and reads 0 (or, for
        // IsLastLevel, true: it cannot rise).
        float Value() const;
        std::uint64_t Price() const;
        bool IsLastLevel() const;

        void Initialize(std::int32_t level) { CurrentLevel = level; }
        void Initialize() { CurrentLevel = 1; }
        void SetCurrentLevel(std::int32_t level) { CurrentLevel = level; }
        // One step by the data's rule, then OnLevelUp.
        void LevelUp();
        void Reset() { CurrentLevel = 1; }
        SaveData GetSaveData() const { return {Id, CurrentLevel}; }

        void VisitFields(engine::FieldVisitor& v);

    private:
        const IdleData* RequireData(const char* what) const;

        std::unique_ptr<engine::Event<>> onLevelUp = std::make_unique<engine::Event<>>();
    };

    void Initialize();
    void Load();
    void Save() const;
    // The first upgrade with the id, or none.
    Upgrade* GetUpgradeById(std::int32_t id);
    std::vector<Upgrade>& Upgrades() { return upgrades; }

    void Awake() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<IdleAdapter> adapter;
    std::vector<Upgrade> upgrades;
};

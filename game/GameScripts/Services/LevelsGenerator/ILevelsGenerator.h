#pragma once
// The levels generator: level objects spawned from the asset catalogue, first a fixed starting run in order,
// then an endless run drawn at random, with the place in them kept in the saved record.
//
// A run's order of play is a list of indices whose head is the current entry. An empty run has no indices:
// its CurrentLevelIndex reads -1 and its CurrentLevel none, and every clamp into it gives 0.
#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/events/Exceptions.h"
#include "engine/routines/Task.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"

class Level;

class ILevelsGenerator : public IService, public ISaveable {
public:
    template <class T>
    class LevelTemplatesQueue {
    public:
        virtual ~LevelTemplatesQueue() = default;

        std::vector<T> levelTemplates;
        bool IsInitialized = false;

        // The head of the order of play; -1 when there is none.
        std::int32_t CurrentLevelIndex() const { return levelsIndices.empty() ? -1 : levelsIndices.front(); }
        // The entry at the head, or none.
        const T* CurrentLevel() const {
            const std::int32_t index = CurrentLevelIndex();
            return IsFits(index) ? &levelTemplates[static_cast<std::size_t>(index)] : nullptr;
        }
        std::int32_t Count() const { return static_cast<std::int32_t>(levelTemplates.size()); }
        bool IsEmpty() const { return levelTemplates.empty(); }
        const std::list<std::int32_t>& LevelsIndices() const { return levelsIndices; }

        void Initialize() {
            RefillIndices();
            IsInitialized = true;
        }
        void Initialize(std::int32_t currentLevelIndex) {
            RefillIndices(Clamp(currentLevelIndex));
            IsInitialized = true;
        }
        bool IsFits(std::int32_t index) const { return index >= 0 && index < Count(); }
        // An index outside the run raises the out-of-range error.
        const T& GetLevelTemplate(std::int32_t index) const {
            if (!IsFits(index)) {
                throw engine::ArgumentOutOfRangeException("index", std::to_string(index));
            }
            return levelTemplates[static_cast<std::size_t>(index)];
        }
        // Puts the index at the head of the order of play.
        const T& SelectLevelTemplateBy(std::int32_t index) {
            const T& entry = GetLevelTemplate(index);
            levelsIndices.remove(index);
            levelsIndices.push_front(index);
            return entry;
        }
        // Advances the order of play; none for an empty run.
        virtual const T* SelectNextLevelTemplate() = 0;
        virtual void RefillIndices() = 0;
        virtual void RefillIndices(std::int32_t currentLevelIndex) = 0;

        void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "levelTemplates", levelTemplates); }

    protected:
        std::int32_t Clamp(std::int32_t index) const { return IsEmpty() ? 0 : std::clamp(index, 0, Count() - 1); }
        void EnsureInitialized() {
            if (IsInitialized) return;
            RefillIndices();
            IsInitialized = true;
        }

        std::list<std::int32_t> levelsIndices;
    };

    // In order; after the last entry the run starts again at its first.
    template <class T>
    class LevelsQueueSequential : public LevelTemplatesQueue<T> {
    public:
        void RefillIndices() override { RefillFrom(0); }
        void RefillIndices(std::int32_t currentLevelIndex) override {
            RefillFrom(currentLevelIndex >= this->Count() ? 0 : currentLevelIndex);
        }
        const T* SelectNextLevelTemplate() override {
            this->EnsureInitialized();
            if (!this->levelsIndices.empty()) this->levelsIndices.pop_front();
            if (this->levelsIndices.empty()) RefillIndices();
            return this->CurrentLevel();
        }

    private:
        void RefillFrom(std::int32_t first) {
            this->levelsIndices.clear();
            for (std::int32_t i = std::max(first, 0); i < this->Count(); ++i) this->levelsIndices.push_back(i);
        }
    };

    // Shuffled cycles; a new cycle leaves out the entry just left, so no entry plays twice in a row.
    template <class T>
    class LevelsQueueRandom : public LevelTemplatesQueue<T> {
    public:
        std::int32_t LastLevelIndex() const { return lastLevelIndex; }

        void RefillIndices() override {
            const bool exclude = this->Count() > 1;
            Refill(-1, [&](std::int32_t i) { return exclude && i == lastLevelIndex; });
        }
        void RefillIndices(std::int32_t currentLevelIndex) override {
            Refill(currentLevelIndex, [&](std::int32_t i) { return i == currentLevelIndex; });
        }
        const T* SelectNextLevelTemplate() override {
            this->EnsureInitialized();
            lastLevelIndex = this->CurrentLevelIndex();
            if (!this->levelsIndices.empty()) this->levelsIndices.pop_front();
            if (this->levelsIndices.empty()) RefillIndices();
            return this->CurrentLevel();
        }

    private:
        template <class Skip>
        void Refill(std::int32_t head, Skip skip) {
            this->levelsIndices.clear();
            if (this->IsEmpty()) return;
            std::vector<std::int32_t> rest;
            for (std::int32_t i = 0; i < this->Count(); ++i) {
                if (!skip(i)) rest.push_back(i);
            }
            ListExtensions::Shuffle(rest);
            if (this->IsFits(head)) this->levelsIndices.push_back(head);
            this->levelsIndices.insert(this->levelsIndices.end(), rest.begin(), rest.end());
        }

        std::int32_t lastLevelIndex = -1;
    };

    virtual Level* CurrentLevel() const = 0;
    virtual std::int32_t CurrentLevelNumber() const = 0;
    virtual std::int32_t StartingLevelTemplatesCount() const = 0;
    virtual std::int32_t RandomLevelTemplatesCount() const = 0;
    // Both runs are empty.
    virtual bool IsEmpty() const = 0;
    virtual bool IsLevelSpawned() const = 0;
    virtual engine::Event<Level*>& OnLevelSpawned() = 0;
    virtual void Initialize() = 0;
    virtual engine::Task<> RespawnCurrentLevel() = 0;
    // Completes later; a failure goes to the log.
    virtual void SpawnNextLevel() = 0;
    virtual engine::Task<> SpawnRandomLevel(std::int32_t randomLevelIndex) = 0;
    virtual engine::Task<> SpawnStartingLevel(std::int32_t startingLevelIndex) = 0;
    virtual void IncrementCurrentLevelNumber() = 0;
};

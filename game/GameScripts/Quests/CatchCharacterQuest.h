#pragma once
// Recruit a number of people of one kind (stage 1), bring that many to the base (stage 2), then claim the
// reward. Recruits and deliveries of the kind count in either stage; losing a gang member in stage 2 sets the
// stage back to 1 and takes back one step per target recruit of this run, so the quest completes only when
// stage 2's steps reach its target while the saved stage is 2.
#include <memory>

#include "engine/events/Event.h"
#include "game/GameScripts/Quests/CatchCharacterQuestConfig.h"
#include "game/GameScripts/Quests/Quest.h"

class IGameFactory;

class CatchCharacterQuest : public Quest {
public:
    // Created, injected and initialised; it starts nothing yet.
    static std::unique_ptr<CatchCharacterQuest> Create(CatchCharacterQuestConfig& config);
    explicit CatchCharacterQuest(CatchCharacterQuestConfig& config);

    engine::Transform* GetCurrentTarget(float& radius) override;
    // The target recruits counted in this run, which a loss may take back.
    int RecruitsCountedInThisRun() const { return *recruitsInThisRun; }

protected:
    engine::Routine AcceptedStateProgress() override;
    ::Map* CityMap() const override;

private:
    INJECTION_ACCESS
    void Construct(IGameFactory* factory);

    bool ReachedTarget(std::int32_t stage) const;
    void Subscribe();

    CatchCharacterQuestConfig& config;
    IGameFactory* gameFactory = nullptr;
    // Shared with the handlers, which a stale subscription may still call after the routine ended.
    std::shared_ptr<int> recruitsInThisRun = std::make_shared<int>(0);
    engine::ScopedConnection recruited;
    engine::ScopedConnection delivered;
    engine::ScopedConnection lost;
    engine::ScopedConnection cleared;
};

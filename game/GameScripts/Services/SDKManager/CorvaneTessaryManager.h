#pragma once
// The publisher SDK's service over the engine's SDK: regions stand in for levels, numbered by their place in the
// areas config (0 for a region it does not list). A region unlocked starts its level, a capture completes it,
// an arrest fails the last unlocked one; a saved game's first start is told once.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Services/SDKManager/ISDKManager.h"

class GameStateMachine;
class IAnalyticsManager;
class IConfigsProvider;
class IPlayerProgressManager;

class CorvaneTessaryManager : public ISDKManager {
public:
    void Construct(engine::Ref<GameStateMachine> machine, IConfigsProvider* configs, IPlayerProgressManager* progress,
                   IAnalyticsManager* analytics);

    bool IsReady() const override { return isReady; }
    void Initialize(Action onComplete) override;

    void OnLevelStart(AreaId area);
    void OnLevelComplete(AreaId area);
    void OnLevelFail(AreaId area);
    // For the last unlocked region.
    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();

private:
    enum class Level { Started, Completed, Failed };

    void Notify(Level level, AreaId area);
    void OnReady();
    void SubscribeEvents();
    void NotifyFirstAreaStarted();
    AreaId LastUnlockedArea() const;
    std::int64_t LevelNumber(AreaId area) const;

    engine::Ref<GameStateMachine> gameStateMachine;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IAnalyticsManager* analyticsManager = nullptr;
    engine::ScopedConnection areaUnlocked;
    engine::ScopedConnection areaCaptured;
    engine::ScopedConnection playerArrested;
    // The listener added to the SDK outlives nothing: it finds the service gone.
    std::shared_ptr<CorvaneTessaryManager*> self = std::make_shared<CorvaneTessaryManager*>(this);
    bool isReady = false;
};

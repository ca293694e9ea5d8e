/*
 * Reports regions to the publisher SDK as levels. Initialize waits for the SDK's ready signal;
 * OnReady then subscribes to the unlock, capture and arrest events and tells the game's first
 * start, so an event raised before that is not reported. The reports to the SDK all end in Notify,
 * which looks up the region's number, makes the call and logs it. Reports that come without a
 * region take the last unlocked one, found from the configs and the player's record.
 */
#include "game/GameScripts/Services/SDKManager/CorvaneTessaryManager.h"

#include <memory>

#include "engine/events/Log.h"
#include "engine/services/PublisherSdk.h"
#include "game/GameScripts/Buildings/AreaOpenHandler.h"
#include "game/GameScripts/Characters/Modules/PlayerArrestHandler.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsManager.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

REGISTER_INJECTION(CorvaneTessaryManager, void)

void CorvaneTessaryManager::Construct(engine::Ref<GameStateMachine> machine, IConfigsProvider* configs,
                                      IPlayerProgressManager* progress, IAnalyticsManager* analytics) {
    // The three services are kept as plain pointers, so they must outlive this object's use of
    // them.
    gameStateMachine = machine;
    configsProvider = configs;
    playerProgressManager = progress;
    analyticsManager = analytics;
}

void CorvaneTessaryManager::Initialize(Action onComplete) {
    auto& sdk = engine::PublisherSdk::Get();
    // The service owns self, so lock() fails once the service is destroyed; a captured this would
    // be left dangling in the SDK.
    std::weak_ptr<CorvaneTessaryManager*> alive = self;
    sdk.AddReadyListener([alive, onComplete] {
        auto manager = alive.lock();
        // Lets only the first ready signal through. If Initialize is called twice, two listeners
        // are added, but the one that runs second stops here and its onComplete is not called.
        if (!manager || (*manager)->isReady) return;
        (*manager)->OnReady();
        if (onComplete) onComplete();
    });
    // Comes after the listener is added, so a ready signal raised during this very call is not
    // missed.
    sdk.Initialize();
}

void CorvaneTessaryManager::OnReady() {
    isReady = true;
    SubscribeEvents();
    NotifyFirstAreaStarted();
    engine::Log::Info("OnCorvaneTessaryReady");
}

void CorvaneTessaryManager::SubscribeEvents() {
    // Assigning a new connection ends the old one, so each is held once.
    areaUnlocked = AreaOpenHandler::OnAreaUnlocked.Connect([this](AreaId area) { OnLevelStart(area); });
    areaCaptured = AreaOpenHandler::OnAreaCaptured.Connect([this](AreaId area) { OnLevelComplete(area); });
    playerArrested = PlayerArrestHandler::OnPlayerArrested().Connect([this] { OnLevelFail(); });
}

void CorvaneTessaryManager::NotifyFirstAreaStarted() {
    // Relies on Areas being present, which the repair in PlayerProgressManager's Load provides.
    auto& areas = *RequireService(playerProgressManager).PlayerProgress().Areas;
    if (areas.IsFirstAreaStarted) return;
    // Changed in memory only: it reaches the disk with the next save of the record, and a run that
    // ends without one leaves the start to be told again.
    areas.IsFirstAreaStarted = true;
    OnLevelStart();
    // Analytics may be missing, unlike the services behind the SDK report above. The flag is
    // already set by then, so the event is not sent later either. The event names a fixed region,
    // while the SDK report names the last unlocked one.
    if (analyticsManager) {
        analyticsManager->SendProgressionEvent(IAnalyticsManager::EventProgressionType::Start,
                                               IAnalyticsManager::EventLevelType::Regular, AreaId::Arizona);
    } else {
        engine::Log::Error("CorvaneTessaryManager: no analytics service; the first region's start is not reported.");
    }
}

AreaId CorvaneTessaryManager::LastUnlockedArea() const {
    return AnalyticsManager::GetLastUnlockedArea(RequireService(configsProvider), RequireService(playerProgressManager));
}

std::int64_t CorvaneTessaryManager::LevelNumber(AreaId area) const {
    return RequireService(configsProvider).GetConfig<AreasConfig>()->GetAreaNumber(area);
}

void CorvaneTessaryManager::Notify(Level level, AreaId area) {
    using Type = engine::PublisherSdk::LevelType;
    const std::int64_t number = LevelNumber(area);
    auto& sdk = engine::PublisherSdk::Get();
    // The name used in the log line below; it starts out right for Started, and the other two
    // cases replace it.
    const char* call = "NotifyLevelStarted";
    switch (level) {
        case Level::Started: sdk.NotifyLevelStarted(Type::Regular, number, {}, ToString(area)); break;
        case Level::Completed:
            call = "NotifyLevelCompleted";
            sdk.NotifyLevelCompleted(Type::Regular, number, {}, ToString(area));
            break;
        case Level::Failed:
            call = "NotifyLevelFailed";
            sdk.NotifyLevelFailed(Type::Regular, number, {}, ToString(area));
            break;
    }
    engine::Log::Info("{0} Number: {1}, Name: {2}", call, number, ToString(area));
}

void CorvaneTessaryManager::OnLevelStart(AreaId area) { Notify(Level::Started, area); }

void CorvaneTessaryManager::OnLevelComplete(AreaId area) { Notify(Level::Completed, area); }

void CorvaneTessaryManager::OnLevelFail(AreaId area) { Notify(Level::Failed, area); }

void CorvaneTessaryManager::OnLevelStart() { OnLevelStart(LastUnlockedArea()); }

void CorvaneTessaryManager::OnLevelComplete() { OnLevelComplete(LastUnlockedArea()); }

// An arrest carries no region, so its connection leads here and the region is looked up at the
// moment of the arrest.
void CorvaneTessaryManager::OnLevelFail() { OnLevelFail(LastUnlockedArea()); }

#pragma once
// Reports region and mission progression to the analytics service, each event with the extra parameters the
// analytics events config gives its id. Events sent before the service is ready are dropped with an error.
#include <functional>

#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsEventsConfig.h"

class IAnalyticsManager : public IService {
public:
    using Action = std::function<void()>;
    using EventProgressionType = AnalyticsEventsConfig::EventProgressionType;
    using EventLevelType = AnalyticsEventsConfig::EventLevelType;
    using EventMissionProgressionType = AnalyticsEventsConfig::EventMissionProgressionType;

    // Calls onComplete once, when the service first reports it is initialised.
    virtual void Initialize(Action onComplete) = 0;
    virtual bool IsReady() const = 0;
    virtual void SendMissionEvent(MissionId id, EventMissionProgressionType type) = 0;
    virtual void SendProgressionEvent(EventProgressionType type, EventLevelType levelType, AreaId area) = 0;
    // For the last unlocked region.
    virtual void SendProgressionEvent(EventProgressionType type, EventLevelType levelType) = 0;
};

#pragma once
// The publisher SDK's service: its start-up, and the SDK's level notifications for the regions.
#include <functional>

#include "game/GameScripts/Infrastructure/Services/IService.h"

class ISDKManager : public IService {
public:
    using Action = std::function<void()>;

    virtual bool IsReady() const = 0;
    // Calls onComplete once, when the SDK first reports ready.
    virtual void Initialize(Action onComplete) = 0;
};

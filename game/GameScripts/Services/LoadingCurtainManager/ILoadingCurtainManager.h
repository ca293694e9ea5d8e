#pragma once
#include "game/GameScripts/Infrastructure/Services/IService.h"

// The cover over start-up and scene loads.
class ILoadingCurtainManager : public IService {
public:
    // At once.
    virtual void Show() = 0;
    // Faded.
    virtual void Hide() = 0;
};

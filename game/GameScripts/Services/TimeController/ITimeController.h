#pragma once
#include "game/GameScripts/Infrastructure/Services/IService.h"

// The world's time scale: 0 pauses every scaled-time tween, routine and physics step.
class ITimeController : public IService {
public:
    virtual void PauseTime() = 0;
    virtual void PauseTime(float duration) = 0;
    virtual void PlayNormalTime() = 0;
    virtual void SetTime(float timeScale) = 0;
};

#pragma once
#include "game/GameScripts/Services/TimeController/ITimeController.h"

// Every setter first ends the running time tween, so the last call always wins; the tween runs on unscaled
// time, since it is what drives the scale towards 0.
class TimeController : public ITimeController {
public:
    static constexpr const char* tweenId = "TimeController";

    void PauseTime() override;
    void PauseTime(float duration) override;
    void PlayNormalTime() override;
    void SetTime(float timeScale) override;
};

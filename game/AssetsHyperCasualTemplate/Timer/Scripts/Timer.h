#pragma once
// A countdown on unscaled frame time that runs on the timer itself, so it stops with the timer's object.
// Nothing is saved.
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/CountdownTimer.h"

class Timer : public CountdownTimer {
public:
    // Sets the time left and starts counting from it, replacing a countdown under way.
    void StartCountdown(float seconds);
    // Stops counting; the time left stays.
    void Pause();
    // The same as Pause: the time left and the views stay as they are.
    void ResetTime() { Pause(); }
    // Sets the time left and shows it, without starting or stopping anything.
    void SetTime(float seconds);
};

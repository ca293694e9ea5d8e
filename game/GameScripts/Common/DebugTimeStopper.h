#pragma once
// A debug aid: the key T stops the world's time, and starts it again at normal speed.
#include "engine/core/Behaviour.h"

class DebugTimeStopper : public engine::Behaviour {
public:
    void Update() override;
};

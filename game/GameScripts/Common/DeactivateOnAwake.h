#pragma once
// Deactivates its object as soon as it is created.
#include "engine/core/Behaviour.h"

class DeactivateOnAwake : public engine::Behaviour {
public:
    void Awake() override;
};

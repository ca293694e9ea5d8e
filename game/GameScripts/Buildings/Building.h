#pragma once
// A building the gang can be delivered to.
#include "engine/core/Behaviour.h"

class Building : public engine::Behaviour {
public:
    // The building's answer to a delivery.
    virtual void PlayPopup() = 0;

protected:
    Building() = default;
};

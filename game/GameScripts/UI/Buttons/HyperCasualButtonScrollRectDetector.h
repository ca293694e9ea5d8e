#pragma once
// Hands the scroll view on its object or above to the button on its object, so that drags begun on the
// button scroll the list it sits in.
#include "engine/core/Behaviour.h"

class HyperCasualButtonScrollRectDetector : public engine::Behaviour {
public:
    void Awake() override;
};

#pragma once
// Keeps its object across the loading of other scenes.
#include "engine/core/Behaviour.h"

class DontDestroyOnLoad : public engine::Behaviour {
public:
    void Awake() override;
};

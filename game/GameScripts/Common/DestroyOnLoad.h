#pragma once
// Destroys its object as soon as it is created (a placeholder that only the editor needs).
#include "engine/core/Behaviour.h"

class DestroyOnLoad : public engine::Behaviour {
public:
    void Awake() override;
};

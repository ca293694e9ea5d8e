#pragma once
// Sits on the object that carries the animator and hears the attack animation's hit event, which calls the
// operation "OnHit" by name.
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

class CharacterAnimationsHandler : public engine::Behaviour {
public:
    engine::Event<> OnHitDealt;

    void OnHit() { OnHitDealt.Raise(); }
};

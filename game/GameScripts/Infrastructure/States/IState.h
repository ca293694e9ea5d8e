#pragma once
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"

// A game state: entry and exit only; nothing ticks it.
class IState : public virtual IInjectable {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

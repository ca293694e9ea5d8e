#pragma once
// The spy's own indicator, to the base: it pulses while forced (the escort mission) or while the backpack
// cannot take even the lightest person.
#include "engine/core/Ref.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IGameFactory;

class IndicatorHome : public Indicator, public IInjectable {
public:
    void ForceAttractAnimation();
    void DisableForceAttractAnimation();
    bool IsAttractAnimationForced() const { return isAttractAnimationForced; }

    void Start() override;

protected:
    void OnUpdate() override;

private:
    INJECTION_ACCESS
    void Construct(IGameFactory* factory) { gameFactory = factory; }

    IGameFactory* gameFactory = nullptr;
    bool isAttractAnimationForced = false;
};

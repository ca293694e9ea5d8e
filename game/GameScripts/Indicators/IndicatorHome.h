#pragma once
// The spy's own indicator, to the base: it pulses while forced (the escort mission) or while the backpack
// cannot take even the lightest person. It takes the base as its target on its first frame, or on the first
// frame after that on which the city has one.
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

    void Start() override { TryTargetBase(); }
    void Update() override;

protected:
    void OnUpdate() override;

private:
    INJECTION_ACCESS
    void Construct(IGameFactory* factory) { gameFactory = factory; }

    bool TryTargetBase();

    IGameFactory* gameFactory = nullptr;
    bool isAttractAnimationForced = false;
    bool warnedNoBase = false;
};

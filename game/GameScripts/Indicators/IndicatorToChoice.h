#pragma once
// Points at a choice giver's body, pulsing. While the giver is away behind its countdown the indicator neither
// turns nor counts metres, and its icons stay hidden; they show again when the giver is back.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class ChoiceGiverSpawner;
class IGameFactory;
class IIndicatorsProvider;

class IndicatorToChoice : public Indicator, public IInjectable {
public:
    // A spawner id the city does not have leaves the indicator without a target (logged).
    void SetChoiceGiverSpawner(int spawnerId);
    ChoiceGiverSpawner* Spawner() const { return spawner.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    INJECTION_ACCESS
    void Construct(IIndicatorsProvider* indicators, IGameFactory* factory);

    IIndicatorsProvider* indicatorsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    engine::Ref<ChoiceGiverSpawner> spawner;
    engine::ScopedConnection ready;
    engine::ScopedConnection countdownStarted;
};

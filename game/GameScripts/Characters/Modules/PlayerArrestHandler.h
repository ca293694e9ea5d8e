#pragma once
// What an arrest or a death costs the spy: control off, recruiting off, the backpack and the gang lost, the
// arrest pose, a full health again, and the arrest window. Both lead here through one handler.
//
// The consequences hold the arrest module (the running arrest stops there), so a death during an arrest costs
// once: until the arrest window clears the arrest, a later arrest is ignored and a later death only refills the
// health.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IAnalyticsManager;
class IPlayerController;
class IUIFactory;
class Player;

class PlayerArrestHandler : public engine::Behaviour, public IInjectable {
public:
    // Raised after the consequences of every arrest or death have run.
    static engine::Event<>& OnPlayerArrested();

    void Awake() override;
    void OnDestroy() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IPlayerController> controller, engine::Ref<IUIFactory> ui, IAnalyticsManager* analytics);

    void OnCaught(bool killed);

    engine::Ref<Player> player;
    engine::Ref<IPlayerController> playerController;
    engine::Ref<IUIFactory> uiFactory;
    IAnalyticsManager* analyticsManager = nullptr;
    engine::ScopedConnection arrested;
    engine::ScopedConnection killed;
};

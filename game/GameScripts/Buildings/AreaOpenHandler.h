#pragma once
// The capture of a region: when a region becomes ready to be captured, the handler records the capture and the
// unlock of the next region at once (so a sequence cut short keeps them), tells its listeners and analytics,
// then plays the staged sequence on the global routine runner in real time: the region's camera, fireworks,
// and a camera move and opening for every gate that opens with the region. Player control is off while it runs.
//
// Regions that become ready while a sequence runs wait their turn: they play one after another in the areas
// config's order, and none cuts a running one short. However a sequence ends (its last step, an error, the
// handler disabled or destroyed) control, the player camera, the HUD and the spy's vulnerability come back.
// The area window shows each stage and waits for its next buttons.
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Levels/AreaId.h"

class Area;
class AreaOpenedWindow;
class CharacterHealth;
class HyperCasualButton;
class IAnalyticsManager;
class ICameraManager;
class IConfigsProvider;
class IEffectsFactory;
class IGameFactory;
class IPlayerController;
class IPlayerProgressManager;
class IRoutineRunner;
class IUIFactory;
class IVibrationController;

class AreaOpenHandler : public engine::Behaviour, public IInjectable {
public:
    static constexpr float FireworksHeight = 3.0f;
    static constexpr float FireworksWait = 1.5f;
    static constexpr float GateOpeningDelay = 0.5f;
    static constexpr float AfterGateOpenedWait = 0.25f;

    static engine::Event<AreaId> OnAreaCaptured;
    static engine::Event<AreaId> OnAreaUnlocked;

    void Construct(ICameraManager* cameras, engine::Ref<IRoutineRunner> routines, engine::Ref<IUIFactory> ui,
                   IPlayerProgressManager* progress, engine::Ref<IEffectsFactory> effects,
                   engine::Ref<IPlayerController> control, IGameFactory* factory,
                   engine::Ref<IVibrationController> vibration, IConfigsProvider* configs,
                   IAnalyticsManager* analytics);

    // Records the capture at once and plays its sequence now, or after those already waiting.
    void StartUnlocking(Area* area);
    // Ends the running sequence (with its restore) and drops the waiting ones.
    void StopUnlocking();
    bool IsUnlocking() const { return isUnlocking; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Writes the capture and the next region's unlock, tells the listeners and analytics; gives the next id.
    AreaId Record(Area& area);
    // Plays every waiting region, one after another.
    engine::Routine Unlocking();
    // The sequence's last step: the player camera and control back.
    void Restore();
    float BlendTime() const;
    void Enqueue(Area* area);
    // None without a UI root or before the spy exists: the sequence then goes on without them.
    AreaOpenedWindow* Window() const;
    CharacterHealth* SpyHealth() const;
    // Until the button's next click-up, or until it is gone; none: at once.
    static engine::Routine WaitForClick(HyperCasualButton* button);

    ICameraManager* cameraManager = nullptr;
    engine::Ref<IRoutineRunner> routineRunner;
    engine::Ref<IUIFactory> uiFactory;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<IEffectsFactory> effectsFactory;
    engine::Ref<IPlayerController> playerController;
    IGameFactory* gameFactory = nullptr;
    engine::Ref<IVibrationController> vibrationController;
    IConfigsProvider* configsProvider = nullptr;
    IAnalyticsManager* analyticsManager = nullptr;

    engine::ScopedConnection readyToBeCaptured;
    engine::RoutineHandle unlocking;
    bool isUnlocking = false;
    std::deque<engine::Ref<Area>> waiting;
};

/*
 * Turns a region's ready signal into a recorded capture and a staged show. StartUnlocking queues
 * the region and starts the Unlocking routine if none is running; the routine drains the queue,
 * calling Record and then stepping through camera, fireworks, window and gates with waits in
 * between. Since objects can vanish during a wait, regions and gates are held by reference and
 * tested again afterwards. Restore gives control back after a completed region, and a guard in the
 * routine's frame calls it when a sequence ends early.
 */
#include "game/GameScripts/Buildings/AreaOpenHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/routines/WaitUntil.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/AreasMap/AreasMap.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"

REGISTER_INJECTION(AreaOpenHandler, void)
ENGINE_REGISTER_TYPE(AreaOpenHandler, "AreaOpenHandler", "Behaviour")

engine::Event<AreaId> AreaOpenHandler::OnAreaCaptured;
engine::Event<AreaId> AreaOpenHandler::OnAreaUnlocked;

namespace {

// Runs the last step of a sequence however the routine ends: stopped, failed or finished.
struct RestoreOnEnd {
    engine::Ref<AreaOpenHandler> handler;
    // True while a region's sequence is under way, so a sequence that has already restored is not
    // restored a second time.
    std::shared_ptr<bool> armed;
    void (*restore)(AreaOpenHandler&);
    // A coroutine's locals are destroyed with its frame, so this runs even if the routine is
    // dropped in the middle of a wait. The handler itself may be gone by then, hence the test.
    ~RestoreOnEnd() {
        if (*armed && handler) restore(*handler);
    }
};

}  // namespace

void AreaOpenHandler::Construct(ICameraManager* cameras, engine::Ref<IRoutineRunner> routines,
                                engine::Ref<IUIFactory> ui, IPlayerProgressManager* progress,
                                engine::Ref<IEffectsFactory> effects, engine::Ref<IPlayerController> control,
                                IGameFactory* factory, engine::Ref<IVibrationController> vibration,
                                IConfigsProvider* configs, IAnalyticsManager* analytics) {
    cameraManager = cameras;
    routineRunner = routines;
    uiFactory = ui;
    playerProgressManager = progress;
    effectsFactory = effects;
    playerController = control;
    gameFactory = factory;
    vibrationController = vibration;
    configsProvider = configs;
    analyticsManager = analytics;
}

void AreaOpenHandler::OnEnable() {
    readyToBeCaptured = Area::OnReadyToBeCaptured.Connect([this](Area* area) { StartUnlocking(area); });
}

void AreaOpenHandler::OnDisable() {
    // Disconnected first, so that a region signalled during the teardown cannot start a new
    // sequence.
    readyToBeCaptured.Disconnect();
    StopUnlocking();
}

void AreaOpenHandler::StartUnlocking(Area* area) {
    if (!area) return;
    Enqueue(area);
    // A running routine looks at the queue again after each region, so it picks up the newcomer by
    // itself.
    if (isUnlocking) return;
    // Set before the routine starts, because its first steps raise events; a region made ready by
    // a listener must find the flag up and only join the queue.
    isUnlocking = true;
    unlocking = RequireService(routineRunner).StartRoutine(Unlocking());
}

void AreaOpenHandler::Enqueue(Area* area) {
    for (const auto& queued : waiting) {
        // A region signalled twice is queued once. The region now being played has already left
        // the queue and is not matched here.
        if (queued.Get() == area) return;
    }
    // In the areas config's order; a region it does not list goes last.
    const auto* config = RequireService(configsProvider).GetConfig<AreasConfig>();
    auto rank = [config](const Area* a) {
        const std::int32_t number = config->GetAreaNumber(a->Id());
        return number > 0 ? number : std::numeric_limits<std::int32_t>::max();
    };
    // Goes in before the first region of higher rank, so equal ranks keep their order of arrival:
    // with numbers 2 and 5 waiting, 3 lands between them. References whose region is gone are
    // passed over, and without a higher rank the region goes to the end.
    auto at = std::find_if(waiting.begin(), waiting.end(),
                           [&](const engine::Ref<Area>& queued) { return queued && rank(queued.Get()) > rank(area); });
    waiting.insert(at, engine::Ref<Area>(area));
}

void AreaOpenHandler::StopUnlocking() {
    waiting.clear();
    // Ending the routine destroys its guard, which calls Restore if a region was in progress. The
    // resets below are still needed when there is no runner left or no region had begun.
    if (unlocking && routineRunner) routineRunner->StopRoutine(unlocking);
    unlocking = {};
    isUnlocking = false;
}

AreaId AreaOpenHandler::Record(Area& area) {
    auto& areas = *RequireService(playerProgressManager).PlayerProgress().Areas;
    areas.RegisterCapturedArea(area.Id());
    const AreaId next = RequireService(configsProvider).GetConfig<AreasConfig>()->GetNextAreaConfig(area.Id());
    // A region captured already (two captures queued in one change) stays captured; the last region has no
    // next one to unlock.
    if (next != AreaId::None && !areas.IsAreaCaptured(next)) areas.RegisterUnlockedArea(next);
    // Raised after the progress has been written, so a listener that reads it finds the capture
    // and the unlock in place.
    OnAreaCaptured.Raise(area.Id());
    if (next != AreaId::None) OnAreaUnlocked.Raise(next);
    using Type = IAnalyticsManager::EventProgressionType;
    using Level = IAnalyticsManager::EventLevelType;
    if (analyticsManager) {
        analyticsManager->SendProgressionEvent(Type::Complete, Level::Regular, area.Id());
        if (next != AreaId::None) analyticsManager->SendProgressionEvent(Type::Start, Level::Regular, next);
    } else {
        engine::Log::Error("AreaOpenHandler: no analytics service; the capture of {} is not reported.", ToString(area.Id()));
    }
    return next;
}

float AreaOpenHandler::BlendTime() const {
    CameraAgent* agent = RequireService(cameraManager).MainCamera();
    engine::CameraBrain* brain = agent ? agent->CameraBrain() : nullptr;
    // Without a camera brain there is no blend to sit out, so the waits built on this get a length
    // of 0.
    return brain ? brain->DefaultBlend().time : 0.0f;
}

AreaOpenedWindow* AreaOpenHandler::Window() const {
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    return root ? root->AreaOpenedWindow() : nullptr;
}

CharacterHealth* AreaOpenHandler::SpyHealth() const {
    ::Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    return spy ? spy->Health() : nullptr;
}

void AreaOpenHandler::Restore() {
    // The services are tested here instead of required, because the guard can call this during
    // teardown, when some of them may be gone.
    if (cameraManager) cameraManager->SelectVirtualCamera(VirtualCameraId::Player);
    if (playerController) playerController->Enable();
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    if (root && root->HUD()) root->HUD()->OpenAnimated();
    if (CharacterHealth* health = SpyHealth()) health->MakeVulnerable();
}

engine::Routine AreaOpenHandler::WaitForClick(HyperCasualButton* button) {
    if (!button) co_return;
    auto clicked = std::make_shared<bool>(false);
    // The handler only sets a flag, which the wait below polls. The flag is shared, so it lives as
    // long as either the handler or the predicate needs it, and clicks made before this line do
    // not count.
    engine::ScopedConnection click = button->OnClickUp.Connect([clicked] { *clicked = true; });
    // If the button is destroyed while waiting, no click can come any more; without this test the
    // routine would wait forever with player control off.
    engine::Ref<HyperCasualButton> alive(button);
    auto clickedOrGone = [clicked, alive] { return *clicked || !alive; };
    co_await engine::WaitUntil{clickedOrGone};
    click.Disconnect();
}

engine::Routine AreaOpenHandler::Unlocking() {
    // The guard starts unarmed: until a region is taken up, nothing has been changed that would
    // need restoring.
    RestoreOnEnd guard{engine::Ref<AreaOpenHandler>(this), std::make_shared<bool>(false),
                       [](AreaOpenHandler& handler) {
                           handler.Restore();
                           handler.isUnlocking = false;
                           handler.waiting.clear();
                       }};
    while (!waiting.empty()) {
        engine::Ref<Area> area = waiting.front();
        // Taken off before it is played, so the queue can be changed during the waits without
        // touching the current region.
        waiting.pop_front();
        if (!area) continue;
        *guard.armed = true;
        // 1-4. control off; the capture and the next unlock recorded and told.
        RequireService(playerController).Disable();
        // The capture is written when the region leaves the queue, not when it joins it. The id is
        // kept for the gate stage, which reveals that region.
        const AreaId next = Record(*area);
        // 5. the area window, empty
        if (AreaOpenedWindow* window = Window()) {
            window->ShowEmptyGroup();
            window->OpenAnimated();
        }
        // 6-8. the region's camera, the spy out of harm's way
        RequireService(cameraManager).SelectVirtualCamera(area->VirtualCamera());
        if (CharacterHealth* health = SpyHealth()) health->MakeInvincible();
        // Lets the camera arrive before the region changes its look, so the change happens in
        // view.
        co_await engine::WaitForSecondsRealtime{BlendTime()};
        // The region may have been destroyed during the wait. The guard stays armed, so control
        // comes back when the next region completes or the routine ends.
        if (!area) continue;
        // 9-10. the region shows its capture, with fireworks above it.
        area->MakeCaptured();
        RequireService(vibrationController).TriggerSuccess();
        // The task is kept in a local so that, after the wait, a failure with its error can be
        // told from a missing effect.
        engine::Task<ParticlesEffect*> fireworks = RequireService(effectsFactory).GetEffect(EffectsId::FireworkBlueBlast);
        co_await fireworks;
        if (fireworks.IsFailed() || !fireworks.Result()) {
            engine::Log::Error("AreaOpenHandler: the fireworks of {} could not be played ({}); the capture goes on.",
                               ToString(area ? area->Id() : AreaId::None),
                               fireworks.IsFailed() ? fireworks.Error() : "no effect");
        } else if (area) {
            fireworks.Result()->Play(area->GetGameObject().GetTransform().Position() +
                                     engine::Vector3::Up * FireworksHeight);
        }
        co_await engine::WaitForSecondsRealtime{FireworksWait};
        // 11. the window's map page, until its next button
        if (AreaOpenedWindow* window = Window()) {
            window->ShowMapGroup();
            if (window->AreasMap() && area) window->AreasMap()->HighlightArea(area->Id());
            co_await WaitForClick(window->MapNextButton());
        }
        // 12. every gate that opens with the region: a camera move, its opening, the region behind it shown.
        ::Map* map = gameFactory ? gameFactory->Map() : nullptr;
        // The list lives across many waits in which a gate can be destroyed, so it holds
        // references to test instead of bare pointers.
        std::vector<engine::Ref<StateGate>> gates;
        if (map && area) {
            for (StateGate* gate : map->GetGatesThatOpenWith(area->Id())) gates.emplace_back(gate);
        }
        for (const engine::Ref<StateGate>& gate : gates) {
            if (!gate) continue;
            if (AreaOpenedWindow* window = Window()) window->ShowEmptyGroup();
            VirtualCamera* quest = RequireService(cameraManager).GetVirtualCamera(VirtualCameraId::Quest);
            if (quest) {
                // One quest camera serves all the gates, so it is aimed at the current one before
                // it is selected.
                quest->SetTarget(&gate->GetGameObject().GetTransform());
                RequireService(cameraManager).SelectVirtualCamera(quest);
            }
            co_await engine::WaitForSecondsRealtime{BlendTime()};
            // Holds the view on the still closed gate once the blend is over: with a 2 second
            // blend, the opening starts about 2.5 seconds after the camera was selected.
            co_await engine::WaitForSecondsRealtime{GateOpeningDelay};
            if (!gate) continue;
            // Opening takes time and reports its end through the callback. The flag is shared so
            // that a callback arriving after the routine was stopped still writes to live memory.
            auto opened = std::make_shared<bool>(false);
            gate->OpenAnimated([opened] { *opened = true; });
            auto isOpened = [opened] { return *opened; };
            co_await engine::WaitUntil{isOpened};
            co_await engine::WaitForSecondsRealtime{AfterGateOpenedWait};
            // Only a gate that leads to the newly unlocked region reveals it. The map is asked for
            // again because several waits have passed since the gates were collected.
            if (gate && gate->LeadsToArea() == next && gameFactory && gameFactory->Map()) {
                if (Area* behind = gameFactory->Map()->GetState(next)) behind->MakeUnlocked();
            }
            // 12.6. the window's gate page, until its next button
            if (AreaOpenedWindow* window = Window()) {
                window->ShowGateGroup();
                co_await WaitForClick(window->GateNextButton());
            }
        }
        // 13.
        Restore();
        *guard.armed = false;
    }
    // The queue is empty here, so the next StartUnlocking has to start a new routine.
    isUnlocking = false;
    unlocking = {};
}

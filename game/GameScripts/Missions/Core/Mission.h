#pragma once
// A live mission of the chain: the kind's progress routine runs on the global routine runner until the target
// is reached. Its steps are saved in the record; only the saved steps make a mission completed. The mission
// service owns it and may replace it from inside its own routine step (a completion starts the next one), so
// a replaced mission is released only after that step has returned.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/WaitUntil.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Missions/Core/MissionConfig.h"

namespace engine {
class Transform;
}  // namespace engine

class IAnalyticsManager;
class ICameraManager;
class IInputController;
class IMissionsManager;
class IPlayerController;
class IRoutineRunner;
class IUIFactory;

class Mission : public IInjectable {
public:
    explicit Mission(MissionConfig& missionConfig);
    ~Mission() override;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Raised when any mission completes.
    static engine::Event<Mission*> OnCompleted;

    void Construct(engine::Ref<IRoutineRunner> routines, IMissionsManager* missions, ICameraManager* cameras,
                   engine::Ref<IPlayerController> control, engine::Ref<IUIFactory> ui,
                   engine::Ref<IInputController> input, IAnalyticsManager* analytics);

    MissionConfig& Config() const { return config; }
    bool IsCompleted() const;

    // Stops, logs the start, starts the progress routine (its first step runs inside this call) and reports the
    // start when a record with no steps exists.
    void Start();
    // Ends the progress routine and undoes what its set-up changed.
    void Stop();
    void CompleteSteps(std::int32_t steps);
    void SetSteps(std::int32_t steps);
    void ForceCompleteMission();
    // Tells of the completion; the saved steps are left as they are.
    void InvokeOnCompleted();
    void ShowTarget();
    void StopTargetRoutine();

protected:
    virtual engine::Routine MissionProgress() = 0;
    // The world point to show, or none.
    virtual engine::Transform* GetCurrentTarget() = 0;

    IRoutineRunner& Routines() const;
    IMissionsManager& Missions() const;
    IUIFactory* UIFactory() const { return uiFactory.Get(); }

    // Drops the kind's handlers and undoes its set-up (HUD, indicators, highlights). Called by Stop and by the
    // routine's own end; a second call does nothing.
    virtual void UndoSetUp() { handlers.clear(); }
    // A handler of the running progress; it lives until UndoSetUp or the mission's end.
    void Listen(engine::ScopedConnection connection) { handlers.push_back(std::move(connection)); }
    // The counting step of a kind: the steps are saved, and the flag the routine waits for is set once the
    // saved steps reach the target.
    void CountSteps(std::int32_t steps);
    void ClearCompletionFlag() { completionFlag = false; }
    void SetCompletionFlag() { completionFlag = true; }
    // Waits, testing once per frame, until the flag is set.
    engine::WaitUntil UntilCompletionFlag();

private:
    engine::Routine ShowTargetRoutine();
    void FinishShowingTarget();

    MissionConfig& config;
    engine::RoutineHandle missionProgress;
    engine::RoutineHandle targetShowing;
    engine::Ref<IRoutineRunner> routineRunner;
    IMissionsManager* missionsManager = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<IPlayerController> playerController;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IInputController> inputController;
    IAnalyticsManager* analyticsManager = nullptr;
    // The quest-target window's next button, while a target shows.
    engine::ScopedConnection nextClicked;
    std::vector<engine::ScopedConnection> handlers;
    bool completionFlag = false;
};

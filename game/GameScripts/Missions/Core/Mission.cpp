/*
 * Runs a mission as a routine on the shared runner and reports its life to analytics and to the
 * listeners of OnCompleted. Start ends an earlier run and begins MissionProgress; a kind's
 * handlers count steps into the saved record and set a flag, and the waiting routine then undoes
 * its set-up and raises the completion. Showing the target is a second, independent routine that
 * takes the camera and the player's control and gives both back in FinishShowingTarget. Construct
 * must come first, since both routines use the services it stores.
 */
#include "game/GameScripts/Missions/Core/Mission.h"

#include "engine/core/Transform.h"
#include "engine/events/Log.h"
#include "engine/routines/WaitUntil.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

REGISTER_INJECTION(Mission, void)

engine::Event<Mission*> Mission::OnCompleted;

using MissionEvent = IAnalyticsManager::EventMissionProgressionType;

Mission::Mission(MissionConfig& missionConfig) : config(missionConfig) {}

Mission::~Mission() {
    // A mission released without Stop must leave no routine that reads it.
    if (routineRunner) {
        if (missionProgress) routineRunner->StopRoutine(missionProgress);
        if (targetShowing) routineRunner->StopRoutine(targetShowing);
    }
}

void Mission::Construct(engine::Ref<IRoutineRunner> routines, IMissionsManager* missions, ICameraManager* cameras,
                        engine::Ref<IPlayerController> control, engine::Ref<IUIFactory> ui,
                        engine::Ref<IInputController> input, IAnalyticsManager* analytics) {
    routineRunner = routines;
    missionsManager = missions;
    cameraManager = cameras;
    playerController = control;
    uiFactory = ui;
    inputController = input;
    analyticsManager = analytics;
}

IRoutineRunner& Mission::Routines() const { return RequireService(routineRunner); }

IMissionsManager& Mission::Missions() const { return RequireService(missionsManager); }

bool Mission::IsCompleted() const { return Missions().IsMissionCompleted(config.Id); }

void Mission::Start() {
    Stop();
    engine::Log::Info("<color=yellow>Starting mission: {0}</color>", ToString(config.Id));
    missionProgress = Routines().StartRoutine(MissionProgress());
    std::shared_ptr<PlayerProgress::MissionsData::MissionData> data;
    // Read after the routine's first step, so a kind that has already saved steps there, as
    // GetExperienceMission does with experience in hand, reports no start.
    if (Missions().TryGetMissionData(config.Id, data) && data->CompletedSteps.Value() == 0 && analyticsManager) {
        analyticsManager->SendMissionEvent(config.Id, MissionEvent::Start);
    }
}

void Mission::Stop() {
    if (missionProgress && routineRunner) routineRunner->StopRoutine(missionProgress);
    missionProgress = {};
    // A virtual call: the kind's override also takes back its own indicators and HUD changes,
    // which a stopped routine can no longer do itself.
    UndoSetUp();
}

// With a target of 3 and 2 steps saved, CountSteps(1) saves 3 and sets the flag. The completion is
// not raised here but by the waiting routine, so a handler that counts is not dropped from inside
// its own call.
void Mission::CountSteps(std::int32_t steps) {
    CompleteSteps(steps);
    if (IsCompleted()) completionFlag = true;
}

// The condition reads this mission through the captured pointer, so the routine must be stopped
// before the mission is destroyed; the destructor sees to that.
engine::WaitUntil Mission::UntilCompletionFlag() {
    return engine::WaitUntil{[this] { return completionFlag; }};
}

void Mission::CompleteSteps(std::int32_t steps) {
    Missions().GetMissionsData().IncrementMissionCompletedSteps(config.Id, steps);
    if (analyticsManager) analyticsManager->SendMissionEvent(config.Id, MissionEvent::StepComplete);
}

void Mission::SetSteps(std::int32_t steps) { Missions().GetMissionsData().SetMissionCompletedSteps(config.Id, steps); }

// Sets the steps to the target instead of adding to them, and sends no step event. It undoes no
// set-up, so the kinds call it before they connect or show anything.
void Mission::ForceCompleteMission() {
    SetSteps(config.TargetSteps);
    InvokeOnCompleted();
}

void Mission::InvokeOnCompleted() {
    // Copies: a listener may replace this mission, which is released only after the current step, but the
    // id must not be read through a config that a later reload could swap.
    const MissionId id = config.Id;
    IAnalyticsManager* analytics = analyticsManager;
    engine::Log::Info("<color=green>Mission {0} completed.</color>", ToString(id));
    OnCompleted.Raise(this);
    if (analytics) analytics->SendMissionEvent(id, MissionEvent::Complete);
}

void Mission::ShowTarget() {
    StopTargetRoutine();
    targetShowing = Routines().StartRoutine(ShowTargetRoutine());
}

// Ends the routine only. The camera, the player's control and the HUD are given back by
// FinishShowingTarget.
void Mission::StopTargetRoutine() {
    if (targetShowing && routineRunner) routineRunner->StopRoutine(targetShowing);
    targetShowing = {};
}

engine::Routine Mission::ShowTargetRoutine() {
    engine::Transform* target = GetCurrentTarget();
    // Leaves before anything is changed, so there is nothing to give back.
    if (!target) co_return;
    auto& cameras = RequireService(cameraManager);
    if (VirtualCamera* quest = cameras.GetVirtualCamera(VirtualCameraId::Quest)) {
        quest->SetTarget(target);
        cameras.SelectVirtualCamera(quest);
    }
    // Paired with Enable in FinishShowingTarget, which both ways back go through.
    RequireService(playerController).Disable();
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    if (root) root->HideQuestPopup();
    QuestTargetWindow* window = root ? root->QuestTargetWindow() : nullptr;
    if (window) window->OpenAnimated();
    // The window's next button is a second way back; a click ends this routine from its handler.
    nextClicked = engine::ScopedConnection();
    if (window && window->NextButton()) {
        nextClicked = window->NextButton()->OnClickUp.Connect([this] { FinishShowingTarget(); });
    }
    // Copied into the condition, so that the wait does not read the mission's field. Without an
    // input service the condition holds at once and the showing ends.
    engine::Ref<IInputController> input = inputController;
    auto pointerDownOnScene = [input] { return !input || input->GetPointerDownOnScene(); };
    co_await engine::WaitUntil{pointerDownOnScene};
    FinishShowingTarget();
}

// Disconnecting first keeps a further click from finishing the same showing again. The routine is
// stopped last because, after a press on the scene, this runs inside that very routine.
void Mission::FinishShowingTarget() {
    nextClicked.Disconnect();
    if (cameraManager) cameraManager->SelectVirtualCamera(VirtualCameraId::Player);
    if (playerController) playerController->Enable();
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    if (root && root->HUD()) root->HUD()->OpenAnimated();
    StopTargetRoutine();
}

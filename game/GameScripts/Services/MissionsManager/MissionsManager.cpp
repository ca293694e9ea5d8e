/*
 * Runs the missions one after another and shows the live one in the HUD's bar. StartNextMission
 * picks the first config whose saved steps are short of its target, and StartMission creates,
 * injects and starts the mission for it. A completion event leads back to StartNextMission, while
 * changes in the saved data go to the bar. Construct must come before Initialize, which needs the
 * progress service to connect the events.
 */
#include "game/GameScripts/Services/MissionsManager/MissionsManager.h"

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/routines/MainThreadQueue.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Missions/Core/MissionKinds.h"
#include "game/GameScripts/Missions/Core/MissionsConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Missions/MissionsView.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"

REGISTER_INJECTION(MissionsManager, void)

// The live mission with its saved and target steps; without one (an unknown kind), the chain's next
// mission, not started; null when there is neither.
REGISTER_RUN_SUMMARY_SECTION("mission", [] {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* missions = locator ? dynamic_cast<MissionsManager*>(locator->GetService<IMissionsManager>()) : nullptr;
    if (!missions) return nlohmann::json();
    Mission* current = missions->CurrentMission();
    // StartMission leaves no live mission when the kind is unknown, so the chain's next config is
    // reported with "started" false.
    const MissionConfig* next = current ? &current->Config() : missions->GetFirstUncompletedMissionConfig();
    if (!next) return nlohmann::json();
    const MissionConfig& config = *next;
    const auto data = missions->GetMissionData(config.Id);
    return nlohmann::json{{"id", ToString(config.Id)},
                          {"kind", config.ScriptName()},
                          {"steps", data ? data->CompletedSteps.Value() : 0},
                          {"targetSteps", config.TargetSteps},
                          {"started", current != nullptr},
                          {"completed", missions->IsMissionCompleted(config.Id)}};
});

namespace {

// A kind that fills the mission bar itself.
constexpr const char* QuestProgressKind = "QuestProgressMission";

}  // namespace

// Stops the live mission, so that it does not run on after its manager.
MissionsManager::~MissionsManager() { StopCurrentMission(); }

void MissionsManager::Construct(IConfigsProvider* configs, IPlayerProgressManager* progress,
                                engine::Ref<IUIFactory> ui, engine::Ref<IVibrationController> vibration) {
    configsProvider = configs;
    playerProgressManager = progress;
    uiFactory = ui;
    vibrationController = vibration;
}

// The handlers capture a plain this, so their connections are held in scoped members that end with
// the manager. The click is connected only if the bar exists at this moment.
void MissionsManager::Initialize() {
    missionDataChanged = GetMissionsData().OnMissionDataChanged.Connect(
        [this](std::shared_ptr<MissionData> data) { OnMissionDataChanged(data); });
    missionCompleted = Mission::OnCompleted.Connect([this](Mission*) { MissionOnCompleted(); });
    if (MissionsView* view = View()) viewClicked = view->OnClick.Connect([this] { ShowCurrentMissionTarget(); });
}

// Looked up again on each call rather than stored, and any missing link in the chain gives null,
// which callers have to test for.
MissionsView* MissionsManager::View() const {
    ::UI* root = uiFactory ? uiFactory->UI() : nullptr;
    ::HUD* hud = root ? root->HUD() : nullptr;
    engine::RectTransform* place = hud ? hud->MissionsView() : nullptr;
    return place ? place->GetGameObject().GetComponent<MissionsView>() : nullptr;
}

void MissionsManager::ShowCurrentMissionTarget() {
    if (currentMission) currentMission->ShowTarget();
}

PlayerProgress::MissionsData& MissionsManager::GetMissionsData() {
    return *RequireService(playerProgressManager).PlayerProgress().Missions;
}

MissionsConfig* MissionsManager::GetMissionsConfig() {
    return RequireService(configsProvider).GetConfig<MissionsConfig>();
}

std::shared_ptr<IMissionsManager::MissionData> MissionsManager::GetMissionData(MissionId id) {
    return GetMissionsData().GetMissionData(id);
}

bool MissionsManager::TryGetMissionData(MissionId id, std::shared_ptr<MissionData>& data) {
    return GetMissionsData().TryGetMissionData(id, data);
}

MissionConfig* MissionsManager::GetMissionConfig(MissionId id) { return GetMissionsConfig()->GetMissionConfig(id); }

bool MissionsManager::IsMissionCompleted(MissionId id) {
    return IsMissionCompleted(GetMissionsData(), *GetMissionsConfig(), id);
}

bool MissionsManager::IsMissionCompleted(PlayerProgress::MissionsData& missionsData, MissionsConfig& missionsConfig,
                                         MissionId id) {
    std::shared_ptr<MissionData> data;
    if (!missionsData.TryGetMissionData(id, data)) return false;
    const MissionConfig* config = missionsConfig.GetMissionConfig(id);
    if (!config) {
        engine::Log::Warning("MissionsManager: mission {} has no config in the missions config; it counts as not "
                             "completed.",
                             ToString(id));
        return false;
    }
    // Steps beyond the target count as completed too: 12 saved steps against a target of 10 give
    // true.
    return data->CompletedSteps.Value() >= config->TargetSteps;
}

// List order decides, and empty links are skipped. With saved steps of 5/5, 2/5 and 0/3, the
// second config is returned, however far the later ones have got.
MissionConfig* MissionsManager::GetFirstUncompletedMissionConfig() {
    auto& data = GetMissionsData();
    auto* config = GetMissionsConfig();
    for (const auto& link : config->Configs()) {
        MissionConfig* mission = link.Get();
        if (mission && !IsMissionCompleted(data, *config, mission->Id)) return mission;
    }
    return nullptr;
}

void MissionsManager::StartNextMission() {
    if (MissionConfig* next = GetFirstUncompletedMissionConfig()) {
        StartMission(*next);
        return;
    }
    if (MissionsView* view = View()) view->HideView();
    engine::Log::Info("<color=orange>No uncompleted mission config found.</color>");
}

// Stop runs while the mission is still owned here. Moving the pointer into the posted task then
// empties currentMission at once but keeps the object alive until the main queue runs that task.
void MissionsManager::StopCurrentMission() {
    if (!currentMission) return;
    currentMission->Stop();
    // The mission may be the one whose routine step is running now (its completion started this): it is
    // released once that step has returned.
    engine::MainThreadQueue::Main().Post([released = std::move(currentMission)] {});
    currentMission.reset();
}

void MissionsManager::StartMission(MissionConfig& missionConfig) {
    // The old mission is stopped before the new kind is looked up, so an unknown kind or a creator
    // that returns null leaves no live mission.
    StopCurrentMission();
    const std::string kind = missionConfig.ScriptName();
    const MissionKinds::Creator* create = MissionKinds::Instance().Find(kind);
    if (!create) {
        engine::Log::Error("MissionStarter.StartMission: Mission class isn't found by name: {}.", kind);
        return;
    }
    std::shared_ptr<Mission> mission = (*create)(missionConfig);
    if (!mission) {
        engine::Log::Error("MissionsManager: the creator of {} gave no mission for {}.", kind, ToString(missionConfig.Id));
        return;
    }
    // Set before Start, because the mission may complete inside Start and bring MissionOnCompleted
    // back into this method, which must find it as the one to stop. The local pointer keeps the
    // mission alive until its Start returns. Injection comes before Start so that the services are
    // there when it runs.
    currentMission = mission;
    ServicesInjector::Inject(static_cast<IInjectable*>(mission.get()), InjectionMethod::ClassHierarchy);
    mission->Start();
    InitializeMissionsView();
}

// Fills the bar with the icon, the description and the saved steps, counting a mission without a
// record as 0 steps. The QuestProgressMission kind is left out because it fills the bar itself.
void MissionsManager::InitializeMissionsView() {
    // Reads the current mission again: the started one may have completed and been replaced meanwhile.
    if (!currentMission || currentMission->Config().ScriptName() == QuestProgressKind) return;
    MissionsView* view = View();
    if (!view) return;
    const MissionConfig& config = currentMission->Config();
    const auto data = GetMissionData(config.Id);
    view->Initialize(config.Icon.Get(), config.Description, data ? data->CompletedSteps.Value() : 0, config.TargetSteps);
}

void MissionsManager::OnMissionDataChanged(const std::shared_ptr<MissionData>& data) {
    // Saved data can change for any mission, but the bar shows only the live one, so records with
    // another id are ignored.
    if (!data || !currentMission || data->Id != currentMission->Config().Id) return;
    if (MissionsView* view = View()) view->SetProgress(data->CompletedSteps.Value(), currentMission->Config().TargetSteps);
}

// The completed mission's steps must already be saved when this runs, since StartNextMission
// chooses by them and would otherwise start the same mission again. The animation is requested
// first, while the bar still shows the completed mission; StartNextMission may then refill or hide
// it.
void MissionsManager::MissionOnCompleted() {
    if (MissionsView* view = View()) view->PlayCompleteAnimation();
    StartNextMission();
    if (vibrationController) vibrationController->TriggerSuccess();
}

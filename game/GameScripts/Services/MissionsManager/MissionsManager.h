#pragma once
// The mission chain's service: it owns the live mission, starts the next one when any mission completes, and
// keeps the HUD's mission bar in step with the live mission's saved steps.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"

class IConfigsProvider;
class MissionsView;
class IPlayerProgressManager;
class IUIFactory;
class IVibrationController;

class MissionsManager : public IMissionsManager {
public:
    ~MissionsManager() override;

    void Construct(IConfigsProvider* configs, IPlayerProgressManager* progress, engine::Ref<IUIFactory> ui,
                   engine::Ref<IVibrationController> vibration);

    void StartNextMission() override;
    std::shared_ptr<MissionData> GetMissionData(MissionId id) override;
    MissionConfig* GetMissionConfig(MissionId id) override;
    bool IsMissionCompleted(MissionId id) override;
    PlayerProgress::MissionsData& GetMissionsData() override;
    MissionsConfig* GetMissionsConfig() override;
    void Initialize() override;
    bool TryGetMissionData(MissionId id, std::shared_ptr<MissionData>& data) override;
    Mission* CurrentMission() const override { return currentMission.get(); }

    // False without a saved record; otherwise whether its steps reached the config's target. An id without a
    // config is not completed (with a warning).
    static bool IsMissionCompleted(PlayerProgress::MissionsData& missionsData, MissionsConfig& missionsConfig,
                                   MissionId id);
    // The first config of the list not completed by the record, or none.
    MissionConfig* GetFirstUncompletedMissionConfig();
    void StartMission(MissionConfig& missionConfig);

private:
    void StopCurrentMission();
    void InitializeMissionsView();
    void MissionOnCompleted();
    void ShowCurrentMissionTarget();
    // The HUD's mission bar; none without a UI root, a HUD or a bar in its place.
    MissionsView* View() const;
    void OnMissionDataChanged(const std::shared_ptr<MissionData>& data);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IVibrationController> vibrationController;
    std::shared_ptr<Mission> currentMission;
    engine::ScopedConnection missionDataChanged;
    engine::ScopedConnection missionCompleted;
    engine::ScopedConnection viewClicked;
};

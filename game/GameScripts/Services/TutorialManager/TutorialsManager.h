#pragma once
// The tutorial service. A control is marked by the mask's hole and the tapping finger on it; player control is
// off while a mark waits for its press.
// - Upgrade: once the balance reaches the upgrade's price at its saved level, marks the HUD's upgrades button,
//   then the upgrade's price button in the popup, then (closeTutorial) the popup's close button.
// - Camouflage: shows its popup, then the splash on the camouflage button, then, unless camouflage time is
//   left, marks the button until it is pressed.
// - Mission click: after a second, marks the HUD's mission bar until it is clicked.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"

namespace engine {
class Transform;
}  // namespace engine

class IConfigsProvider;
class ICurrencyManager;
class IPlayerController;
class IPlayerProgressManager;
class IRoutineRunner;
class IUIFactory;

class TutorialsManager : public ITutorialsManager {
public:
    void Construct(engine::Ref<IUIFactory> factory, engine::Ref<IRoutineRunner> runner,
                   IPlayerProgressManager* progress, engine::Ref<ICurrencyManager> currencies,
                   IConfigsProvider* configs, engine::Ref<IPlayerController> control);

    void Initialize() override {}
    void StartCamoSkillTutorial() override;
    void StartUpgradeTutorial(UpgradeId upgradeId, bool closeTutorial, Action onComplete) override;
    void StartMissionClickTutorial() override;
    // The runs that reached their end, in order ("Camouflage", "Upgrade RecruitingSpeed").
    const std::vector<std::string>& Completed() const { return completed; }

private:
    engine::Routine CamoSkillTutorial();
    engine::Routine MissionClickTutorial();
    engine::Routine UpgradeTutorial(UpgradeId upgradeId, bool closeTutorial, Action onComplete);
    engine::Routine OpenUpgradesPopup();
    engine::Routine CloseUpgradesPopup();
    // Spawns the mask and the tap overlays and waits until both exist.
    engine::Routine SpawnOverlays();
    void Mark(engine::Transform& control);
    void Unmark();
    void SetPlayerControl(bool enabled);

    engine::RoutineHandle tutorialUpgrade;
    engine::RoutineHandle tutorialCamo;
    engine::RoutineHandle tutorialMission;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IRoutineRunner> routineRunner;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<IPlayerController> playerController;
    std::vector<std::string> completed;
};

#pragma once
// Upgrade a skill: to a level (Level: the steps are the level), a number of times (Times), or any upgrades a
// number of times (TimesAny). Its tutorial leads the player through a purchase (Forced, ForcedNoClose) or
// pulses the HUD's upgrades button while the popup is closed and the player can pay (Highlight); while the
// popup is open its upgrade's row is highlighted. A click on the mission bar opens the upgrades popup.
#include <memory>

#include "engine/core/Ref.h"
#include "game/GameScripts/Missions/Configs/UpgradeSkillMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"

class ICurrencyManager;
class IPlayerProgressManager;
class ITutorialsManager;
class PlayerUpgradesPopup;

class UpgradeSkillMission : public Mission {
public:
    explicit UpgradeSkillMission(MissionConfig& missionConfig);

    UpgradeSkillMissionConfig& Config() const { return config; }

    void TryShowButtonHighlight();
    void TryHideButtonHighlight();
    void UpdateHighlightVisibility();
    void TryHighlightUpgradeItems();
    void TryDehighlightUpgradeItems();

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override;
    void UndoSetUp() override;

private:
    INJECTION_ACCESS
    void Construct(ITutorialsManager* tutorials, IPlayerProgressManager* progress,
                   engine::Ref<ICurrencyManager> currencies);

    PlayerUpgradesPopup* Popup() const;
    void SetButtonHighlight(bool shown);
    bool IsHighlightTutorial() const { return config.Tutorial == UpgradeSkillMissionConfig::TutorialType::Highlight; }

    UpgradeSkillMissionConfig& config;
    ITutorialsManager* tutorialsManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::ScopedConnection counting;
    // What the set-up changed, for UndoSetUp.
    bool hidUI = false;
    bool setUp = false;
};

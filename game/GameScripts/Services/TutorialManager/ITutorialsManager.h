#pragma once
// The guided sequences: each runs as a routine on the global routine runner, in real time, so it goes on
// across windows and while the world is paused. A second start of a kind replaces that kind's run; a replaced
// run drops its subscriptions and leaves its overlays and the player control as they stand. Nothing is saved:
// whether a tutorial is due is its caller's decision.
#include <functional>

#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"

class ITutorialsManager : public IService {
public:
    using Action = std::function<void()>;

    // Nothing to prepare; called once during initialisation.
    virtual void Initialize() = 0;
    virtual void StartCamoSkillTutorial() = 0;
    virtual void StartUpgradeTutorial(UpgradeId upgradeId, bool closeTutorial, Action onComplete) = 0;
    virtual void StartMissionClickTutorial() = 0;
};

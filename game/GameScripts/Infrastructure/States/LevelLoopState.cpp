#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void LevelLoopState::Enter() {
    // In order: the HUD opens animated (HUD: not built), player control on (player controller: not built),
    // the map's placeholder region info hides (map: not built), the next mission starts (missions: not built).
}

REGISTER_INJECTION(LevelLoopState, void)

/*
 * Puts the game into play: HUD, player control, map and missions, in that order. A missing UI
 * root, HUD or map is passed over, while the services themselves are fetched through
 * RequireService.
 */
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"

#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// The mission comes last, so control is already on and the placeholder info hidden when it starts.
void LevelLoopState::Enter() {
    // 1. the HUD opens animated
    if (::UI* root = RequireService(uiFactory).UI(); root && root->HUD()) root->HUD()->OpenAnimated();
    // 2. player control on
    RequireService(playerController).Enable();
    // 3. the map's placeholder region info hides
    if (::Map* map = RequireService(gameFactory).Map()) map->HideFakeStatesInfo();
    // 4. the next mission starts
    RequireService(missionsManager).StartNextMission();
}

REGISTER_INJECTION(LevelLoopState, void)

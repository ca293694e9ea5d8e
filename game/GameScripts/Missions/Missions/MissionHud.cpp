/*
 * Reduces the HUD to its mission elements or shows it whole again, for missions that hide UI;
 * without a factory, UI root or HUD, both calls do nothing.
 */
#include "game/GameScripts/Missions/Missions/MissionHud.h"

#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

namespace MissionHud {

HUD* Of(IUIFactory* factory) {
    ::UI* root = factory ? factory->UI() : nullptr;
    return root ? root->HUD() : nullptr;
}

void HideAllExceptMissions(IUIFactory* factory) {
    if (HUD* hud = Of(factory)) hud->HideAllElementsExceptMissions();
}

void ShowAll(IUIFactory* factory) {
    if (HUD* hud = Of(factory)) hud->ShowAllElements();
}

}  // namespace MissionHud

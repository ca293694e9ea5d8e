#pragma once
// The HUD as the mission kinds change it: all but the mission bar hidden, then shown again. Without a UI root
// or HUD nothing happens.
class IUIFactory;
class HUD;

namespace MissionHud {

HUD* Of(IUIFactory* factory);
void HideAllExceptMissions(IUIFactory* factory);
void ShowAll(IUIFactory* factory);

}  // namespace MissionHud

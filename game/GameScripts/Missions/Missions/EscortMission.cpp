/*
 * Counts the people of the wanted kind that the gang sends to base, until the saved steps reach
 * the target. While it runs, it may reduce the HUD and forces the home indicator's animation;
 * hidUI and forcedHome remember what was changed, so that UndoSetUp can reverse it.
 */
#include "game/GameScripts/Missions/Missions/EscortMission.h"

#include "engine/core/Transform.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Indicators/IndicatorHome.h"
#include "game/GameScripts/Missions/Missions/MissionHud.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

REGISTER_INJECTION(EscortMission, Mission)

EscortMission::EscortMission(MissionConfig& missionConfig)
    : Mission(missionConfig), config(static_cast<EscortMissionConfig&>(missionConfig)) {}

engine::Routine EscortMission::MissionProgress() {
    if (config.HideUIElements) {
        MissionHud::HideAllExceptMissions(UIFactory());
        hidUI = true;
    }
    ::Spy* spy = RequireService(gameFactory).Spy();
    forcedHome = spy ? spy->GetComponentInChildren<IndicatorHome>(true) : nullptr;
    if (forcedHome) forcedHome->ForceAttractAnimation();
    ClearCompletionFlag();
    if (::Gang* gang = spy ? spy->Gang() : nullptr) {
        Listen(gang->OnMemberSentToBase.Connect([this](CharacterId id) {
            if (id == config.TargetCharacterId) CountSteps(1);
        }));
    }
    co_await UntilCompletionFlag();
    // Undone before the completion is raised, so that a next mission started by a listener does
    // not have its own HUD changes reversed.
    UndoSetUp();
    InvokeOnCompleted();
}

void EscortMission::UndoSetUp() {
    Mission::UndoSetUp();
    // Shows the HUD only if this run hid it; resetting the flag makes a second call do nothing.
    if (hidUI) MissionHud::ShowAll(UIFactory());
    hidUI = false;
    if (forcedHome) forcedHome->DisableForceAttractAnimation();
    forcedHome = nullptr;
}

engine::Transform* EscortMission::GetCurrentTarget() {
    TownHall* base = gameFactory ? gameFactory->GetClosestToPlayerBase() : nullptr;
    return base ? &base->GetTransform() : nullptr;
}

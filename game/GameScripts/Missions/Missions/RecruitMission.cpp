/*
 * Counts recruits of one character kind until the mission's target is reached. MissionProgress
 * takes over the saved count if the config asks for it, hides the UI if asked, then counts through
 * the recruiter's signal and waits for the completion flag. What it hid is recorded in hidUI and
 * hiddenHome, from which UndoSetUp restores it.
 */
#include "game/GameScripts/Missions/Missions/RecruitMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Indicators/IndicatorHome.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Missions/Missions/MissionHud.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

REGISTER_INJECTION(RecruitMission, Mission)

RecruitMission::RecruitMission(MissionConfig& missionConfig)
    : Mission(missionConfig), config(static_cast<RecruitMissionConfig&>(missionConfig)) {}

void RecruitMission::Construct(IGameFactory* factory, IPlayerProgressManager* progress) {
    gameFactory = factory;
    playerProgressManager = progress;
}

engine::Routine RecruitMission::MissionProgress() {
    if (config.ConsiderCurrentRecruits) {
        const auto& backpack = RequireService(playerProgressManager).PlayerProgress().Backpack;
        std::int32_t count = 0;
        if (backpack && backpack->Contains(config.TargetCharacterId, count)) {
            // With a target of 5, a saved count of 5 completes the mission at once, before
            // anything is hidden. A saved count of 3 starts it at 3, and two more recruits finish
            // it.
            if (count >= config.TargetSteps) {
                ForceCompleteMission();
                co_return;
            }
            SetSteps(count);
        }
    }
    ::Spy* spy = RequireService(gameFactory).Spy();
    if (config.HideUIElements) {
        MissionHud::HideAllExceptMissions(UIFactory());
        hiddenHome = spy ? spy->GetComponentInChildren<IndicatorHome>(true) : nullptr;
        // The handle is kept so that UndoSetUp reactivates this same object; it reads none if the
        // object has been destroyed by then.
        if (hiddenHome) hiddenHome->GetGameObject().SetActive(false);
        // Set even when no home indicator was found, because the HUD has to be shown again in
        // either case.
        hidUI = true;
    }
    ClearCompletionFlag();
    if (CharacterRecruiter* recruiter = spy ? spy->Recruiter() : nullptr) {
        Listen(recruiter->OnRecruited.Connect([this](Recruit& recruit) {
            if (recruit.Id() == config.TargetCharacterId) CountSteps(1);
        }));
    }
    co_await UntilCompletionFlag();
    UndoSetUp();
    InvokeOnCompleted();
}

void RecruitMission::UndoSetUp() {
    Mission::UndoSetUp();
    if (!hidUI) return;
    // Cleared first, so a second call does not show the HUD again over something hidden since.
    hidUI = false;
    MissionHud::ShowAll(UIFactory());
    if (hiddenHome) hiddenHome->GetGameObject().SetActive(true);
    hiddenHome = nullptr;
}

engine::Transform* RecruitMission::GetCurrentTarget() {
    ::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    ::Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    if (!map || !spy) return nullptr;
    // The target is the spawn point of the wanted kind closest to where the spy stands now, so it
    // can change between calls.
    CharactersSpawnPoint* point = map->GetClosestCharacterSpawnPoint(config.TargetCharacterId, spy->GetTransform().Position());
    return point ? &point->GetTransform() : nullptr;
}

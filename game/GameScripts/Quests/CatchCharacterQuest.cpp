/*
 * Runs the recruit-and-deliver quest by letting event handlers write steps to the saved record
 * while a routine polls that record. Subscribe connects the handlers to the spy's recruiter and
 * gang; AcceptedStateProgress waits for the stage targets and moves the saved stage. The two sides
 * meet only in the record and in the shared counter of this run's recruits. GetCurrentTarget
 * follows the same saved stage to choose what to point the player at.
 */
#include "game/GameScripts/Quests/CatchCharacterQuest.h"

#include "engine/core/GameObject.h"
#include "engine/events/Log.h"
#include "engine/routines/WaitWhile.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

REGISTER_INJECTION(CatchCharacterQuest, Quest)

std::unique_ptr<CatchCharacterQuest> CatchCharacterQuest::Create(CatchCharacterQuestConfig& config) {
    auto quest = std::make_unique<CatchCharacterQuest>(config);
    // Injection precedes Initialize, which asks CityMap for the city and so already needs the game
    // factory.
    ServicesInjector::Inject(static_cast<IInjectable*>(quest.get()), InjectionMethod::ClassHierarchy);
    quest->Initialize();
    return quest;
}

CatchCharacterQuest::CatchCharacterQuest(CatchCharacterQuestConfig& questConfig)
    : Quest(questConfig), config(questConfig) {}

void CatchCharacterQuest::Construct(IGameFactory* factory) { gameFactory = factory; }

// The argument picks only the target; the steps compared are those of the stage currently saved.
bool CatchCharacterQuest::ReachedTarget(std::int32_t stage) const {
    return Data().GetCurrentStageCompletedSteps() >= config.GetStageByNumber(stage).TargetStepsCount;
}

void CatchCharacterQuest::Subscribe() {
    Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    if (!spy) {
        engine::Log::Error("Quest '{0}': there is no spy to count recruits and deliveries of.", config.Title);
        return;
    }
    const CharacterId target = config.TargetCharacterId;
    QuestDataNullable* data = &Data();
    const float stage1Target = config.GetStageByNumber(1).TargetStepsCount;
    const float stage2Target = config.GetStageByNumber(2).TargetStepsCount;
    auto count = recruitsInThisRun;
    if (CharacterRecruiter* recruiter = spy->Recruiter()) {
        recruited = recruiter->OnRecruited.Connect([=](Recruit& recruit) {
            // Recruits past the target are neither saved nor counted for this run. With a target
            // of 3 and 2 steps saved, the next recruit makes it 3 and the counter 1, and a fourth
            // changes nothing.
            if (recruit.Id() != target || data->GetStageCompletedSteps(1) >= stage1Target) return;
            data->AddStageCompletedSteps(1, 1);
            ++*count;
        });
    }
    Gang* gang = spy->Gang();
    if (!gang) return;
    delivered = gang->OnMemberSentToBase.Connect([=](CharacterId id) {
        if (id == target && data->GetStageCompletedSteps(2) < stage2Target) data->AddStageCompletedSteps(2, 1);
    });
    lost = gang->OnMemberDestroyed.Connect([=](CharacterId id) {
        if (id != target) return;
        // The stage is set back first, so the check below also covers a loss in stage 2. With 3 of
        // 3 recruited in this run, a loss gives stage 1, 2 steps and a counter of 2. Once the
        // counter is 0, steps from earlier runs stay, and the routine can return to stage 2
        // without a new recruit.
        if (data->CurrentStageNumber() == 2) data->SetCurrentStageNumber(1);
        if (data->CurrentStageNumber() == 1 && *count > 0) {
            data->RemoveStageCompletedSteps(1, 1);
            --*count;
        }
    });
    // Connected once and kept when the routine ends, unlike the other three. The handler shares
    // the counter itself, so the old connection still resets the right one when the quest is
    // started again.
    if (!cleared.Connected()) cleared = gang->OnMembersCleared.Connect([count] { *count = 0; });
}

engine::Routine CatchCharacterQuest::AcceptedStateProgress() {
    LogStateStarted();
    *recruitsInThisRun = 0;
    Subscribe();
    // A quest started again in its second stage (a new run) keeps it: the saved record never steps back.
    if (Data().CurrentStageNumber() != 2) Data().SetCurrentStageNumber(1);
    auto belowStage1 = [this] { return !ReachedTarget(1); };
    // Also turns false when a loss sets the stage back, so the wait ends either on success or on a
    // step back; the loop's condition tells the two apart by the saved stage.
    auto deliveringInStage2 = [this] { return Data().CurrentStageNumber() == 2 && !ReachedTarget(2); };
    // A loss in stage 2 sets the saved stage back to 1, and the quest recruits again before it delivers.
    do {
        co_await engine::WaitWhile(belowStage1);
        Data().SetCurrentStageNumber(2);
        co_await engine::WaitWhile(deliveringInStage2);
    } while (Data().CurrentStageNumber() != 2);
    // Disconnects before the state changes, so later recruits, deliveries and losses leave the
    // completed quest's steps alone. StartState comes last because it stops this very routine.
    recruited = {};
    delivered = {};
    lost = {};
    StartState(State::Completed);
}

engine::Transform* CatchCharacterQuest::GetCurrentTarget(float& radius) {
    radius = 0;
    const State state = Data().GetState();
    const std::int32_t stage = Data().CurrentStageNumber();
    if (stage == 2 && state != State::Completed) {
        TownHall* base = gameFactory ? gameFactory->GetClosestToPlayerBase() : nullptr;
        if (!base) return nullptr;
        radius = base->Radius();
        return &base->GetTransform();
    }
    // An accepted quest in stage 1 points to a spawn point; an available or completed one falls
    // through to the giver, where it is taken or claimed.
    if (stage == 1 && state != State::Available && state != State::Completed) {
        Map* map = gameFactory ? gameFactory->Map() : nullptr;
        Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
        CharactersSpawnPoint* point = nullptr;
        if (map && config.TargetSpawnPointType == CatchCharacterQuestConfig::SpawnPointType::Id) {
            point = map->GetCharacterSpawnPoint(config.TargetCharacterId, config.TargetSpawnPointId);
        } else if (map && spy) {
            point = map->GetClosestCharacterSpawnPoint(config.TargetCharacterId, spy->GetTransform().Position());
        }
        if (!point) {
            engine::Log::Warning("Quest '{0}': the city has no spawn point of {1}.", config.Title,
                                 ToString(config.TargetCharacterId));
            return nullptr;
        }
        radius = point->Radius();
        return &point->GetTransform();
    }
    return GiverTarget(radius);
}

::Map* CatchCharacterQuest::CityMap() const { return gameFactory ? gameFactory->Map() : nullptr; }

#pragma once
// The three mission kinds of a quest: accept it, bring it to completion, collect its reward. Each waits for its
// quest's state; an accept or reward mission then waits while the quest's popup or target window is open.
#include "game/GameScripts/Missions/Configs/AcceptQuestMissionConfig.h"
#include "game/GameScripts/Missions/Configs/CollectQuestRewardMissionConfig.h"
#include "game/GameScripts/Missions/Configs/QuestProgressMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Missions/Missions/MissionIndicator.h"
#include "game/GameScripts/Quests/Quest.h"

class IndicatorToQuest;
class IQuestsManager;
class ITutorialsManager;

// The quest of the mission's QuestId, and its target.
class QuestMission : public Mission {
protected:
    QuestMission(MissionConfig& missionConfig, QuestId questId) : Mission(missionConfig), questId(questId) {}
    // None (logged by the quests service) for an id that no quest has.
    Quest* TakeQuest() const;
    engine::Transform* GetCurrentTarget() override;
    // Waits while the quest's popup or the quest-target window is open.
    engine::Routine WhileQuestWindowsOpen();

    IQuestsManager* questsManager = nullptr;

private:
    INJECTION_ACCESS
    void Construct(IQuestsManager* quests) { questsManager = quests; }

    QuestId questId;
};

class AcceptQuestMission : public QuestMission {
public:
    explicit AcceptQuestMission(MissionConfig& missionConfig);
    AcceptQuestMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;
    void UndoSetUp() override;

private:
    INJECTION_ACCESS
    void Construct(IIndicatorsProvider* indicators, ITutorialsManager* tutorials);

    AcceptQuestMissionConfig& config;
    IIndicatorsProvider* indicatorsProvider = nullptr;
    ITutorialsManager* tutorialsManager = nullptr;
    MissionIndicator<IndicatorToQuest> indicator;
};

class CollectQuestRewardMission : public QuestMission {
public:
    explicit CollectQuestRewardMission(MissionConfig& missionConfig);
    CollectQuestRewardMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;

private:
    CollectQuestRewardMissionConfig& config;
};

// Fills the mission bar from the quest's current stage, and completes (without saving steps: the chain starts it
// again and its start check saves them) once the quest is completed.
class QuestProgressMission : public QuestMission {
public:
    explicit QuestProgressMission(MissionConfig& missionConfig);
    QuestProgressMissionConfig& Config() const { return config; }

protected:
    engine::Routine MissionProgress() override;

private:
    void FillMissionsView(Quest& quest);

    QuestProgressMissionConfig& config;
};

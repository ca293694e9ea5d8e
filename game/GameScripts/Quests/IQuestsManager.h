#pragma once
// The quests of the run: one per quest config, created by Initialize in the config's order and alive for the
// whole run. An id that no quest has is logged by GetQuest, and the operation asked for does nothing.
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Quests/QuestId.h"

class Quest;

class IQuestsManager : public IService {
public:
    virtual void Initialize() = 0;
    // Only an Available quest is accepted.
    virtual void AcceptQuest(QuestId questId) = 0;
    virtual void ShowQuestTarget(QuestId questId) = 0;
    virtual void GetQuestReward(QuestId questId) = 0;
    virtual Quest* GetQuest(QuestId questId) = 0;
    // Some accepted quest targets the kind.
    virtual bool IsCharacterIsAnyQuestTarget(CharacterId characterId) = 0;
    virtual bool IsQuestFinished(QuestId questId) = 0;
};

/*
 * Owns the quests and answers for them by id. Construct must come before Initialize, which creates
 * the quests; until then the list is empty and lookups find nothing.
 */
#pragma once
#include <memory>
#include <vector>

#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"

class IConfigsProvider;
class QuestsConfig;

class QuestsManager : public IQuestsManager {
public:
    void Construct(IConfigsProvider* configs);

    void Initialize() override;
    void AcceptQuest(QuestId questId) override;
    void ShowQuestTarget(QuestId questId) override;
    void GetQuestReward(QuestId questId) override;
    Quest* GetQuest(QuestId questId) override;
    bool IsCharacterIsAnyQuestTarget(CharacterId characterId) override;
    bool IsQuestFinished(QuestId questId) override;

    const std::vector<std::unique_ptr<Quest>>& CurrentQuests() const { return currentQuests; }

private:
    QuestsConfig* questsConfig = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    /* Held by pointer, so a Quest* from GetQuest stays valid when the vector grows. */
    std::vector<std::unique_ptr<Quest>> currentQuests;
};

/*
 * Builds the quests from their configs and runs requests on them by quest id. Initialize needs the
 * configs provider from Construct and fills the list that the other methods search. Changes of
 * state are left to the quests themselves: the manager picks the quest, checks whether a request
 * applies and passes it on. The run summary section at the end reads the same list.
 */
#include "game/GameScripts/Quests/QuestsManager.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Quests/CatchCharacterQuest.h"
#include "game/GameScripts/Quests/QuestsConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"

REGISTER_INJECTION(QuestsManager, void)

void QuestsManager::Construct(IConfigsProvider* configs) { configsProvider = configs; }

void QuestsManager::Initialize() {
    questsConfig = RequireService(configsProvider).GetConfig<QuestsConfig>();
    for (auto& [id, link] : questsConfig->Configs()) {
        // An empty link or a config of another kind gives null here and is skipped. Its id then
        // has no quest, and GetQuest logs an error for it.
        auto* config = dynamic_cast<CatchCharacterQuestConfig*>(link.Get());
        if (!config) continue;
        currentQuests.push_back(CatchCharacterQuest::Create(*config));
        // Started only once it is in the list, so code that asks the manager while the state
        // starts already finds this quest.
        currentQuests.back()->StartCurrentState();
    }
}

Quest* QuestsManager::GetQuest(QuestId questId) {
    for (const auto& quest : currentQuests) {
        if (quest->Config().Id == questId) return quest.get();
    }
    engine::Log::Error("QuestsManager.GetCurrentQuest({0}): not found.", ToString(questId));
    return nullptr;
}

void QuestsManager::AcceptQuest(QuestId questId) {
    Quest* quest = GetQuest(questId);
    // Only an Available quest moves on; accepting one that is already Accepted or Finished changes
    // nothing.
    if (quest && quest->Data().GetState() == Quest::State::Available) quest->StartState(Quest::State::Accepted);
}

void QuestsManager::ShowQuestTarget(QuestId questId) {
    if (Quest* quest = GetQuest(questId)) quest->ShowTarget();
}

void QuestsManager::GetQuestReward(QuestId questId) {
    if (Quest* quest = GetQuest(questId)) quest->GetReward();
}

bool QuestsManager::IsCharacterIsAnyQuestTarget(CharacterId characterId) {
    // The kind first: reading a quest's state looks its entry up in the saved record, and every person's quest
    // icon asks at each quest's state change.
    for (const auto& quest : currentQuests) {
        if (quest->Config().IsCharacterTarget(characterId) && quest->Data().GetState() == Quest::State::Accepted) {
            return true;
        }
    }
    return false;
}

bool QuestsManager::IsQuestFinished(QuestId questId) {
    Quest* quest = GetQuest(questId);
    // An id without a quest counts as not finished.
    return quest && quest->Data().GetState() == Quest::State::Finished;
}

REGISTER_RUN_SUMMARY_SECTION("quests", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    auto* manager = locator ? dynamic_cast<QuestsManager*>(locator->GetService<IQuestsManager>()) : nullptr;
    // Without the service the section is null rather than an empty list, so a run with no manager
    // can be told from one with no quests.
    if (!manager) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& quest : manager->CurrentQuests()) {
        const Quest::QuestDataNullable& data = quest->Data();
        // The steps entry holds two numbers, the completed steps of stage 1 and of stage 2,
        // whichever stage is current.
        list.push_back({{"id", ToString(data.Id())},
                        {"state", ToString(data.GetState())},
                        {"stage", data.CurrentStageNumber()},
                        {"steps", {data.GetStageCompletedSteps(1), data.GetStageCompletedSteps(2)}}});
    }
    return list;
});

/*
 * Computes values from a quest's stages and lock text, and passes the fields to a visitor by name.
 * Steps are summed over all stages, a stage is fetched by its number, and the lock text is filled
 * in with another quest's title.
 */
#include "game/GameScripts/Quests/QuestConfig.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

ENGINE_REGISTER_TYPE(QuestConfig, "QuestConfig", "")

void QuestConfig::Stage::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "TargetStepsCount", TargetStepsCount);
    engine::Field(v, "ShortDescription", ShortDescription);
    engine::Field(v, "LongDescription", LongDescription);
}

// Adds up the targets of all stages, so stages of 3 and 5 steps give 8, and a quest without stages
// gives 0.
float QuestConfig::MaxStepsCount() const {
    float sum = 0;
    for (const Stage& stage : Stages) sum += stage.TargetStepsCount;
    return sum;
}

const QuestConfig::Stage& QuestConfig::GetStageByNumber(std::int32_t number) const {
    // Checked before the cast below, because number 0 would turn into a huge index. With three
    // stages, 1 to 3 pass, while 0 and 4 throw.
    if (number < 1 || number > static_cast<std::int32_t>(Stages.size())) {
        throw engine::ArgumentOutOfRangeException("number", std::to_string(number));
    }
    return Stages[static_cast<std::size_t>(number - 1)];
}

std::string QuestConfig::GetLockReasonDescription(const QuestConfig& questToGetNameFrom) const {
    try {
        // The text is data, so its format is checked only at run time. A placeholder such as {1}
        // throws and lands in the catch, while a text without any placeholder is returned without
        // the title.
        return fmt::format(fmt::runtime(LockReasonDescription), questToGetNameFrom.Title);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("The lock text of quest {0} is not a format of one value: {1}", ToString(Id), e.what());
        return questToGetNameFrom.Title;
    }
}

void QuestConfig::VisitFields(engine::FieldVisitor& v) {
    DataAsset::VisitFields(v);
    engine::Field(v, "Id", Id);
    engine::Field(v, "Title", Title);
    engine::Field(v, "FullDescription", FullDescription);
    engine::Field(v, "Stages", Stages);
    engine::Field(v, "RewardType", RewardType);
    engine::Field(v, "Reward", Reward);
    engine::Field(v, "QuestAvailability", QuestAvailability);
    engine::Field(v, "PreviousQuestId", PreviousQuestId);
    engine::Field(v, "LockReasonDescription", LockReasonDescription);
    engine::Field(v, "QuestIndicatorAvailability", QuestIndicatorAvailability);
}

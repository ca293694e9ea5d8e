#pragma once
// The designers' data of one quest: its texts, its numbered stages, its reward, what makes it available and
// when an indicator points at its target. Each kind of quest adds its own target data.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetLink.h"
#include "engine/core/Object.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Quests/QuestId.h"

class QuestConfig : public engine::DataAsset {
public:
    enum class Availability : std::int32_t { FromStart = 0, AfterQuest = 1, AfterMission = 2 };
    enum class IndicatorAvailability : std::int32_t {
        None = 0,
        WhenQuestAvailable = 1,
        WhenQuestAccepted = 2,
        WhenQuestCompleted = 3,
    };
    enum class QuestRewardType : std::int32_t { Price = 0, None = 1, CamoSkillUnlock = 2 };

    class Stage {
    public:
        engine::AssetLink<engine::Sprite> Icon;
        float TargetStepsCount = 0;
        std::string ShortDescription;
        std::string LongDescription;

        void VisitFields(engine::FieldVisitor& v);
    };

    QuestId Id = QuestId::FirstRecruits;
    std::string Title;
    std::string FullDescription;
    // Stage n is element n - 1.
    std::vector<Stage> Stages;
    QuestRewardType RewardType = QuestRewardType::Price;
    ::Price Reward;
    Availability QuestAvailability = Availability::FromStart;
    QuestId PreviousQuestId = QuestId::FirstRecruits;
    std::string LockReasonDescription = "Complete <gradient=\"Blue\">{0}</gradient> Quest";
    IndicatorAvailability QuestIndicatorAvailability = IndicatorAvailability::None;

    virtual bool IsShowTargetAvailable() const = 0;
    virtual bool IsCharacterTarget(CharacterId id) const = 0;

    float MaxStepsCount() const;
    // Stage numbers start at 1; a number outside the stages raises the argument-out-of-range error.
    const Stage& GetStageByNumber(std::int32_t number) const;
    // The lock text with the other quest's title; a format that does not take it shows the bare title.
    std::string GetLockReasonDescription(const QuestConfig& questToGetNameFrom) const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    QuestConfig() = default;
};

template <>
struct engine::EnumTraits<QuestConfig::Availability> : engine::EnumRange<0, 2> {};
template <>
struct engine::EnumTraits<QuestConfig::IndicatorAvailability> : engine::EnumRange<0, 3> {};
template <>
struct engine::EnumTraits<QuestConfig::QuestRewardType> : engine::EnumRange<0, 2> {};

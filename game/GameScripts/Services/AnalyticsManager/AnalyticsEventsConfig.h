/*
 * Defines the data behind each analytics event: an entry pairs an event id with a list of blocks,
 * and a block's category decides which of its other fields are read. AnalyticsManager looks the
 * entry up by id, takes the event's name from it and walks the blocks to add parameters. The
 * progression, level and mission enums are not stored in the entries; callers pass them in with
 * each event.
 */
#pragma once
// Which extra parameters each reported event carries, chosen by the designers per event id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsEventId.h"

// The config's nested types, declared before the config so that its entry type can name them.
struct AnalyticsEventTypes {
    // The numbers index the name table in ToString, so a new or moved value needs the table and
    // the EnumRange below changed with it.
    enum class EventProgressionType : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3, Skip = 4, Pause = 5, Continue = 6 };
    enum class EventLevelType : std::int32_t { Undefined = 0, Regular = 1, Tutorial = 2, Boss = 3 };
    enum class EventMissionProgressionType : std::int32_t { Start = 0, StepComplete = 1, Complete = 2 };
    // Progression reads the two area flags, Currency reads CurrencyIds and TimeFromStart reads
    // neither. ABTest makes AddAdditionalParameters throw, which drops the event.
    enum class EventAdditionalDataBlockCategory : std::int32_t { Progression = 0, Currency = 1, TimeFromStart = 2, ABTest = 3 };
    // Declared for advert events; nothing reports them.
    enum class EventAdAction : std::int32_t { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
    enum class EventAdType : std::int32_t { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6, AppOpen = 7 };

    // One block of extra parameters.
    class EventAdditionalDataBlock {
    public:
        EventAdditionalDataBlockCategory Category = EventAdditionalDataBlockCategory::Progression;
        bool LastUnlockedArea = false;
        bool LastCapturedArea = false;
        // Gives one parameter per listed currency; an empty list adds none.
        std::vector<CurrencyId> CurrencyIds;

        void VisitFields(engine::FieldVisitor& v);
    };

    class AnalyticsEventConfig {
    public:
        AnalyticsEventId Id = AnalyticsEventId::None;
        // The designers' label; not sent.
        std::string Name;
        std::vector<EventAdditionalDataBlock> AdditionalData;

        // The id's name in snake case: "level_progression".
        std::string EventName() const;
        void VisitFields(engine::FieldVisitor& v);
    };
};

// Both bounds are inclusive: 0 to 6 runs from Undefined to Continue.
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventProgressionType> : engine::EnumRange<0, 6> {};
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventLevelType> : engine::EnumRange<0, 3> {};
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventMissionProgressionType> : engine::EnumRange<0, 2> {};
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventAdditionalDataBlockCategory> : engine::EnumRange<0, 3> {};
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventAdAction> : engine::EnumRange<0, 6> {};
template <>
struct engine::EnumTraits<AnalyticsEventTypes::EventAdType> : engine::EnumRange<0, 7> {};

// Inheriting AnalyticsEventTypes lets other code write AnalyticsEventsConfig::EventLevelType,
// while the container base can take the entry type as its argument before this class is complete.
class AnalyticsEventsConfig
    : public AnalyticsEventTypes,
      public ConfigsContainerDictionary<AnalyticsEventTypes::AnalyticsEventConfig, AnalyticsEventId> {};

std::string ToString(AnalyticsEventsConfig::EventProgressionType value);
std::string ToString(AnalyticsEventsConfig::EventLevelType value);
std::string ToString(AnalyticsEventsConfig::EventMissionProgressionType value);

/*
 * Lists the config entries' fields for the field visitor and turns the progression enums into the
 * text that AnalyticsManager sends as parameter values. Each ToString keeps a table of names
 * indexed by the enum's number and leaves the lookup to NameOf.
 */
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsEventsConfig.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

ENGINE_REGISTER_TYPE(AnalyticsEventsConfig, "AnalyticsEventsConfig", "")

void AnalyticsEventTypes::EventAdditionalDataBlock::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Category", Category);
    engine::Field(v, "LastUnlockedArea", LastUnlockedArea);
    engine::Field(v, "LastCapturedArea", LastCapturedArea);
    engine::Field(v, "CurrencyIds", CurrencyIds);
}

std::string AnalyticsEventTypes::AnalyticsEventConfig::EventName() const {
    return TextExtensions::ToSnakeCase(ToString(Id));
}

void AnalyticsEventTypes::AnalyticsEventConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Name", Name);
    engine::Field(v, "AdditionalData", AdditionalData);
}

namespace {

// N is deduced from the array, so the bounds check follows the table's length. A value outside the
// table gives its number: 9 against the seven progression names gives "9".
template <std::size_t N>
std::string NameOf(std::int32_t value, const char* const (&names)[N]) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) return names[value];
    return std::to_string(value);
}

}  // namespace

std::string ToString(AnalyticsEventsConfig::EventProgressionType value) {
    static const char* const names[] = {"Undefined", "Start", "Complete", "Fail", "Skip", "Pause", "Continue"};
    return NameOf(static_cast<std::int32_t>(value), names);
}

std::string ToString(AnalyticsEventsConfig::EventLevelType value) {
    static const char* const names[] = {"Undefined", "Regular", "Tutorial", "Boss"};
    return NameOf(static_cast<std::int32_t>(value), names);
}

// Unlike the two enums above, this one has no "Undefined", so 0 already means "Start".
std::string ToString(AnalyticsEventsConfig::EventMissionProgressionType value) {
    static const char* const names[] = {"Start", "StepComplete", "Complete"};
    return NameOf(static_cast<std::int32_t>(value), names);
}

/*
 * Parameters are matched by exact name in a linear scan, so each name occurs once and stays where
 * it was first set.
 */
#include "engine/services/AnalyticsEvent.h"

namespace engine {

const AnalyticsEvent::Value* AnalyticsEvent::Find(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter) return &p.value;
    }
    return nullptr;
}

const char* AnalyticsEvent::KindName(const Value& value) {
    // Indexed by the variant's alternative, so this order must match Value's: an int32_t has index
    // 1, "int".
    static const char* const names[] = {"text", "int", "long", "float", "double", "bool"};
    return names[value.index()];
}

void AnalyticsEvent::Set(const std::string& parameter, Value value) {
    for (auto& p : parameters) {
        if (p.name == parameter) {
            p.value = std::move(value);
            return;
        }
    }
    parameters.push_back(Parameter{parameter, std::move(value)});
}

}  // namespace engine

#pragma once
// One event for the analytics service: a name and named parameters of the kinds the service takes.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class AnalyticsEvent {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;
    struct Parameter {
        std::string name;
        Value value;
    };

    explicit AnalyticsEvent(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // Setting a name again replaces its value and keeps its place.
    void SetParameter(const std::string& parameter, std::string value) { Set(parameter, std::move(value)); }
    // Without this overload a string literal would convert to bool.
    void SetParameter(const std::string& parameter, const char* value) { Set(parameter, std::string(value)); }
    void SetParameter(const std::string& parameter, std::int32_t value) { Set(parameter, value); }
    void SetParameter(const std::string& parameter, std::int64_t value) { Set(parameter, value); }
    void SetParameter(const std::string& parameter, float value) { Set(parameter, value); }
    void SetParameter(const std::string& parameter, double value) { Set(parameter, value); }
    void SetParameter(const std::string& parameter, bool value) { Set(parameter, value); }

    const std::vector<Parameter>& Parameters() const { return parameters; }
    // None when the event has no parameter of that name.
    const Value* Find(const std::string& parameter) const;
    // The value's kind as the journal writes it: "text", "int", "long", "float", "double" or "bool".
    static const char* KindName(const Value& value);

private:
    void Set(const std::string& parameter, Value value);

    std::string name;
    std::vector<Parameter> parameters;
};

}  // namespace engine

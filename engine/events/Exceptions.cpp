/*
 * Builds the out-of-range error's message and turns caught exceptions into error entries in the
 * log.
 */
#include "engine/events/Exceptions.h"

#include "engine/events/Log.h"

namespace engine {

// The base is initialised before the members, so the message is built while both strings still
// hold their text.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string actualValue)
    : ArgumentException("Specified argument was out of the range of valid values. (Parameter '" + paramName +
                        "') Actual value was " + actualValue + "."),
      paramName(std::move(paramName)),
      actualValue(std::move(actualValue)) {}

void LogException(std::string_view where, const std::exception& e) {
    const auto* own = dynamic_cast<const Exception*>(&e);
    const char* type = own ? own->TypeName() : "std::exception";
    Log::Error("{}: {}: {}", where, type, e.what());
}

void LogUnknownException(std::string_view where) { Log::Error("{}: unknown error", where); }

}  // namespace engine

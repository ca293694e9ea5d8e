/*
 * Keeps one process-wide list of named writers and turns it into a JSON object on demand.
 * AddSection files each request under the accepted sections or the refused keys. Collect logs the
 * refused keys, then runs the writers in registration order. There is no locking, so registration
 * and collection must not overlap between threads.
 */
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"

#include <cctype>
#include <exception>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace {

struct Section {
    std::string key;
    RunSummary::Writer writer;
};

// Function-local so that registration from any translation unit's static initialisers finds it built.
struct Registry {
    std::vector<Section> sections;
    std::vector<std::string> refused;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool RunSummary::IsCamelCase(const std::string& key) {
    if (key.empty() || !std::islower(static_cast<unsigned char>(key.front()))) return false;
    // For example, "input2" passes, while "Input" and "run_input" fail.
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool RunSummary::AddSection(const std::string& key, Writer writer) {
    Registry& registry = TheRegistry();
    bool taken = false;
    for (const Section& s : registry.sections) taken = taken || s.key == key;
    // The first section under a key stays; an empty std::function counts as no writer.
    if (!IsCamelCase(key) || taken || !writer) {
        registry.refused.push_back(key);
        return false;
    }
    registry.sections.push_back({key, std::move(writer)});
    return true;
}

nlohmann::json RunSummary::Collect() {
    Registry& registry = TheRegistry();
    for (const std::string& key : registry.refused) {
        engine::Log::Error("RunSummary: the section '{}' was refused (not camelCase, no writer, or a key taken twice).",
                           key);
    }
    // Emptied so that a second Collect does not log the same refusals again.
    registry.refused.clear();
    nlohmann::json summary = nlohmann::json::object();
    // A writer must not call AddSection, since growing the vector would invalidate this loop.
    for (const Section& s : registry.sections) {
        try {
            summary[s.key] = s.writer();
        } catch (const std::exception& e) {
            engine::LogException("writing the run summary's section '" + s.key + "'", e);
            summary[s.key] = nullptr;
        }
    }
    return summary;
}

std::vector<std::string> RunSummary::Keys() {
    std::vector<std::string> keys;
    for (const Section& s : TheRegistry().sections) keys.push_back(s.key);
    return keys;
}

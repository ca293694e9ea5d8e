#pragma once
// What a run leaves for whoever drives it (the headless --summary file, tests, the bot): each system adds its own
// section, from its own code, under a camelCase key, and the sections are collected once at the end of the run.
// Reporting only: nothing ever reads a summary back into the game, so it is never a save format.
//
// A section is registered once per process, usually by a static initialiser beside the system it reports:
//     REGISTER_RUN_SUMMARY_SECTION("input", [] { return nlohmann::json{...}; });
// A writer finds what it reports through the services of the run (ServicesLocator::Instance()), which may be gone
// or not built yet: it then writes null rather than failing.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class RunSummary {
public:
    using Writer = std::function<nlohmann::json()>;

    // Adds the section. A key that is not camelCase (a lower-case letter, then letters and digits) or is taken
    // already is refused: false, and the refusal is logged when the sections are next collected (registration
    // runs before the log may be used).
    static bool AddSection(const std::string& key, Writer writer);

    // Every registered section, keyed. A writer that throws gives null for its section, logged as an error with
    // the key.
    static nlohmann::json Collect();

    // The keys registered, in the order they were added.
    static std::vector<std::string> Keys();

    static bool IsCamelCase(const std::string& key);
};

#define RUN_SUMMARY_CONCAT_INNER(a, b) a##b
#define RUN_SUMMARY_CONCAT(a, b) RUN_SUMMARY_CONCAT_INNER(a, b)
#define REGISTER_RUN_SUMMARY_SECTION(key, ...) \
    [[maybe_unused]] static const bool RUN_SUMMARY_CONCAT(runSummarySection, __LINE__) = \
        RunSummary::AddSection(key, __VA_ARGS__)

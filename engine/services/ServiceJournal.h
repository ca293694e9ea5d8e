#pragma once
// The record a stand-in service keeps of every call it receives: kept in memory for tests and appended as one
// JSON line per call to a file in the data directory, so that a run's outside traffic can be read afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ServiceJournal {
public:
    // fileName is taken inside the data directory, e.g. "analytics.jsonl".
    ServiceJournal(std::string service, std::string fileName);

    // Adds "service", "frame" and "call" in front of the fields and appends the line. A file that cannot be
    // written is logged once with its path; the in-memory record still grows.
    void Append(const std::string& call, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    const std::vector<nlohmann::ordered_json>& Records() const { return records; }
    // The calls recorded under the name, in order.
    std::vector<nlohmann::ordered_json> Calls(const std::string& call) const;
    std::filesystem::path FilePath() const;

private:
    std::string service;
    std::string fileName;
    std::vector<nlohmann::ordered_json> records;
    bool writeFailed = false;
};

}  // namespace engine

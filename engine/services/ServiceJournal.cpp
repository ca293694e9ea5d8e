/*
 * Builds one ordered JSON object per call, keeps it in memory and then appends it as a line to the
 * file. The path is worked out and the file opened anew for each line, so a changed data directory
 * takes effect with the next call.
 */
#include "engine/services/ServiceJournal.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/events/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/time/Time.h"

namespace engine {

ServiceJournal::ServiceJournal(std::string service, std::string fileName)
    : service(std::move(service)), fileName(std::move(fileName)) {}

std::filesystem::path ServiceJournal::FilePath() const { return DataDirectory::Path() / fileName; }

void ServiceJournal::Append(const std::string& call, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = {{"service", service}, {"frame", Time::FrameCount()}, {"call", call}};
    // Assignment goes by key: a field named "service", "frame" or "call" would replace the value
    // set above.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    records.push_back(line);

    std::filesystem::path path = FilePath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    out.flush();
    // A failed open, write or flush ends up here. The flag limits a run of failures to one error,
    // and the next success arms it again.
    if (!out) {
        if (!writeFailed) {
            Log::Error("The {} stand-in cannot append its journal to '{}': {}", service, path.string(),
                       std::strerror(errno));
        }
        writeFailed = true;
        return;
    }
    writeFailed = false;
}

std::vector<nlohmann::ordered_json> ServiceJournal::Calls(const std::string& call) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& r : records) {
        if (r["call"] == call) out.push_back(r);
    }
    return out;
}

}  // namespace engine

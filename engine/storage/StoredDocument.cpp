#include "engine/storage/StoredDocument.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

StoredDocument::StoredDocument(std::filesystem::path path) : path(std::move(path)) {}

nlohmann::json& StoredDocument::Data() {
    if (!loaded) Load();
    return data;
}

void StoredDocument::Load() {
    loaded = true;
    data = nlohmann::json::object();
    std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) return;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return SetAside("it is not valid JSON");
    if (!parsed.is_object()) return SetAside("it does not hold a JSON object");
    data = std::move(parsed);
}

void StoredDocument::SetAside(const char* why) {
    std::filesystem::path base = path;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error) && n < 1000; ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error("\"{}\" cannot be read ({}) and could not be moved to \"{}\": {}; starting from defaults",
                   path.string(), why, aside.string(), error.message());
        return;
    }
    Log::Error("\"{}\" cannot be read ({}); it was kept as \"{}\" and the game starts from defaults", path.string(),
               why, aside.string());
}

bool StoredDocument::Write() {
    // Invalid UTF-8 in a stored text must not cost the whole save: it is written as U+FFFD instead.
    std::string text = Data().dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    return AtomicFile::Write(path, text);
}

JsonReadContext StoredDocument::ReadContext(const std::string& key) const {
    JsonReadContext context;
    context.document = path.string();
    context.objectPath = key;
    context.objectLabel = "key";
    context.strict = false;
    return context;
}

void StoredDocument::Remove() {
    loaded = true;
    data = nlohmann::json::object();
    std::error_code error;
    if (!std::filesystem::remove(path, error) && error) {
        Log::Error("cannot delete \"{}\": {}", path.string(), error.message());
    }
}

}  // namespace engine

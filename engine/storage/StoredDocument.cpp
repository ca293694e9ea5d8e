#include "engine/storage/StoredDocument.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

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
    std::string failure;
    std::optional<std::string> text = AtomicFile::Read(path, &failure);
    if (!text) {
        // Missing is a first run; anything else may still hold progress, so it must not be written over.
        if (!failure.empty()) SetAside("reading it failed: " + failure);
        return;
    }
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        bool opens = event == nlohmann::json::parse_event_t::object_start ||
                     event == nlohmann::json::parse_event_t::array_start;
        // depth: the levels that enclose the one opening here. Nothing is built once the file is refused.
        if (opens && depth >= MaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(*text, limitDepth, false);
    if (tooDeep) return SetAside(fmt::format("it is nested deeper than {} levels", MaxDepth));
    if (parsed.is_discarded()) return SetAside("it is not valid JSON");
    if (!parsed.is_object()) return SetAside("it does not hold a JSON object");
    data = std::move(parsed);
}

void StoredDocument::SetAside(const std::string& why) {
    std::filesystem::path base = path;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error) && n < 1000; ++n) {
        aside = base;
        aside += fmt::format("-{}", n);
    }
    if (std::filesystem::exists(aside, error)) {
        error = std::make_error_code(std::errc::file_exists);
    } else {
        std::filesystem::rename(path, aside, error);
    }
    if (error) {
        // Left where it is, and never written over: a later save must not cost what the file still holds.
        keepInPlace = true;
        Log::Error("\"{}\" cannot be read ({}) and could not be moved to \"{}\": {}; the game starts from "
                   "defaults and will not save over it",
                   path.string(), why, aside.string(), error.message());
        return;
    }
    Log::Error("\"{}\" cannot be read ({}); it was kept as \"{}\" and the game starts from defaults", path.string(),
               why, aside.string());
}

bool StoredDocument::Write() {
    if (!loaded) Load();
    if (keepInPlace) {
        Log::Error("not saving \"{}\": the unreadable file there is kept as it is; move it away to save again",
                   path.string());
        return false;
    }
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
        return;
    }
    // Deleting the file was asked for; what is written next replaces nothing.
    keepInPlace = false;
}

}  // namespace engine

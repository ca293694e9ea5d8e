#include "engine/storage/StoredDocument.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

// The engine clock's date, so that tests and headless runs name copies as their clock says.
std::string UtcStamp() {
    DateTime now = DateTime::UtcNow();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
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
    AtomicFile::RemoveUnfinished(path);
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

std::filesystem::path StoredDocument::AsideName(std::error_code& error) const {
    std::filesystem::path base = path;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    for (int n = 1; std::filesystem::exists(aside, error) && n < 1000; ++n) {
        aside = base;
        aside += fmt::format("-{}", n);
    }
    if (!error && std::filesystem::exists(aside, error)) error = std::make_error_code(std::errc::file_exists);
    return aside;
}

void StoredDocument::SetAside(const std::string& why) {
    std::error_code error;
    std::filesystem::path aside = AsideName(error);
    if (!error) std::filesystem::rename(path, aside, error);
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

bool StoredDocument::KeepCopy() {
    std::string failure;
    std::optional<std::string> text = AtomicFile::Read(path, &failure);
    if (!text) {
        if (failure.empty()) return true;  // the file is gone: nothing of it is left to lose
        Log::Error("not saving \"{}\": it holds values that could not be read, and reading it to keep a copy failed: {}",
                   path.string(), failure);
        return false;
    }
    std::error_code error;
    std::filesystem::path copy = AsideName(error);
    if (error || !AtomicFile::Write(copy, *text)) {
        Log::Error("not saving \"{}\": it holds values that could not be read, and keeping a copy as \"{}\" failed{}",
                   path.string(), copy.string(), error ? ": " + error.message() : std::string());
        return false;
    }
    Log::Warning("\"{}\" holds values that could not be read; the file as it was is kept as \"{}\"", path.string(),
                 copy.string());
    return true;
}

bool StoredDocument::Write() {
    if (!loaded) Load();
    if (keepInPlace) {
        Log::Error("not saving \"{}\": the unreadable file there is kept as it is; move it away to save again",
                   path.string());
        return false;
    }
    if (copyBeforeWrite) {
        if (!KeepCopy()) return false;
        copyBeforeWrite = false;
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
    copyBeforeWrite = false;
}

}  // namespace engine

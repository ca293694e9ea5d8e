/*
 * Picks the data folder anew on each call and tries to create it if it is missing. Only the
 * override is stored, so a changed override or environment variable shows in the next Path. The
 * chosen path is returned even when the folder could not be made, and the caller then meets the
 * failure at its own file.
 */
#include "engine/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/events/Log.h"

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    // A null pointer must not reach the path constructor. Unset and empty variables both give an
    // empty path, which callers treat as no choice.
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

std::filesystem::path Home() {
    std::filesystem::path home = Environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path Choose() {
    if (!Override().empty()) return Override();
    if (auto own = Environment("SPYCITY_DATA_DIR"); !own.empty()) return own;
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base-directory rules say.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "spycity";
    return Home() / ".local" / "share" / "spycity";
}

}  // namespace

std::filesystem::path DataDirectory::Path() {
    std::filesystem::path path = Choose();
    // Asked again on each use: the folder may have been removed since, and saves are rare.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // An error from the check itself is kept; not_a_directory is set only when the check worked
    // and found something else there, such as a plain file.
    if (!error && !std::filesystem::is_directory(path, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) Log::Error("cannot create the data directory \"{}\": {}", path.string(), error.message());
    return path;
}

void DataDirectory::SetOverride(const std::filesystem::path& path) { Override() = path; }

}  // namespace engine

/*
 * Replaces a file in steps, each taken only if the one before succeeded: write a temporary file,
 * fsync it, close it, rename it over the target. The target is untouched until the rename, so a
 * failure before that costs only the temporary file. Reading collects the whole file and keeps a
 * missing file apart from an unreadable one. Reasons come from errno, which is saved before a call
 * that could change it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/events/Log.h"

namespace engine {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4096 of
// 10000 bytes are taken, data moves on by 4096 and 5904 are left. A call interrupted by a signal
// is repeated; another error returns false with errno still set for the caller.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; without it a crash may bring back the old directory entry.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // Write logs this failure from errno, so the value from fsync is kept across close, which may
    // overwrite it.
    int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

// One fixed temporary name per target: a write cut short by a crash leaves only this name behind.
std::filesystem::path TemporaryOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    // A bare name such as "save.json" has no parent path; its folder is the current one.
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary = TemporaryOf(path);

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot save \"{}\": creating \"{}\" failed: {}", path.string(), temporary.string(), Reason(errno));
        return false;
    }
    const char* failedStep = nullptr;
    // The text must be on disk before the rename, or a crash could leave the target's name on a
    // file whose contents never got there.
    if (!WriteAll(fd, text)) {
        failedStep = "writing";
    } else if (::fsync(fd) != 0) {
        failedStep = "flushing";
    }
    int error = errno;
    // The descriptor is closed in either case, but an earlier failure keeps its own step and
    // error.
    if (::close(fd) != 0 && failedStep == nullptr) {
        failedStep = "closing";
        error = errno;
    }
    if (failedStep == nullptr && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failedStep = "renaming";
        error = errno;
    }
    if (failedStep != nullptr) {
        Log::Error("cannot save \"{}\": {} \"{}\" failed: {}", path.string(), failedStep, temporary.string(),
                   Reason(error));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(folder)) {
        // The new text is in place; only its durability across a power cut is in doubt.
        Log::Warning("saved \"{}\" but flushing the folder \"{}\" failed: {}", path.string(), folder.string(),
                     Reason(errno));
    }
    return true;
}

void AtomicFile::RemoveUnfinished(const std::filesystem::path& path) {
    std::filesystem::path temporary = TemporaryOf(path);
    if (::unlink(temporary.c_str()) == 0) {
        Log::Warning("removed \"{}\", left by a write of \"{}\" that was cut short", temporary.string(),
                     path.string());
    } else if (errno != ENOENT) {
        // Having no leftover is the normal case, so ENOENT passes silently.
        Log::Warning("cannot remove \"{}\", left by a write of \"{}\" that was cut short: {}", temporary.string(),
                     path.string(), Reason(errno));
    }
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* failure) {
    if (failure) failure->clear();
    auto fail = [&](int error) -> std::optional<std::string> {
        Log::Error("cannot read \"{}\": {}", path.string(), Reason(error));
        if (failure) *failure = Reason(error);
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // failure stays empty here, which is how StoredDocument tells a first run from a file it
        // must set aside.
        if (errno == ENOENT) return std::nullopt;
        return fail(errno);
    }
    std::string text;
    char buffer[65536];
    while (true) {
        // A folder can be opened read-only, so it is this call that fails for one, and it is
        // reported as unreadable.
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace engine

/*
 * Writes the bytes to a temporary file and renames it over the target, so a short write or a
 * failed flush or close leaves the target as it was.
 */
#include "bench/support/BareWrite.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

bool Flush(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool BareWrite(const std::filesystem::path& path, std::string_view bytes, bool syncFolder) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The call stands before ok, so fsync and close still run after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    return ok && (!syncFolder || Flush(path.parent_path(), O_RDONLY | O_DIRECTORY));
}

/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "bench/support/ScratchFolder.h"

#include <unistd.h>

#include <string>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spycity-bench-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself, so path is taken from it only after
    // success.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

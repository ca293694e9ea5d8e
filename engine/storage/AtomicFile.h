#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes the text to a temporary file beside the target, flushes it to disk and renames it over the
    // target, then flushes the folder, so that after a crash the target holds either the old or the new text.
    // Failures are logged with the path and the system's reason; the old file is then left as it was.
    static bool Write(const std::filesystem::path& path, std::string_view text);
    // Removes the temporary file that a write of the path cut short (a crash, a kill) left behind; a warning
    // names it. For the first use of the path in a run: a write under way would lose its temporary file.
    static void RemoveUnfinished(const std::filesystem::path& path);
    // The whole file, or nothing when it does not exist (silently) or cannot be read (logged). When the file
    // is there but cannot be read (no permission, an I/O error, a folder in its place), failure receives the
    // system's reason; otherwise it is left empty.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* failure = nullptr);
};

}  // namespace engine

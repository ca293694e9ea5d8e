#pragma once
// A fresh folder under the temporary directory ($TMPDIR) for a benchmark's files, removed with everything in
// it at the end. Saves are timed on whatever disk holds it.
#include <filesystem>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

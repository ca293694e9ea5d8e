#pragma once
// A fresh, empty data directory for the life of the object, for anything that starts the game: the save
// store, the preferences and the stand-in services' logs go there instead of the user's own folder. The
// process-wide stores are dropped on both ends, so that none keeps a path from before.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/TemporaryFolder.h"

class TemporaryDataDirectory {
public:
    TemporaryDataDirectory() {
        // Without a folder of its own the run would fall back on the user's data: refuse instead.
        if (folder.Path().empty()) throw std::runtime_error("no temporary data directory could be made");
        PointAt(folder.Path());
    }
    ~TemporaryDataDirectory() { PointAt({}); }
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    static void PointAt(const std::filesystem::path& path) {
        engine::DataDirectory::SetOverride(path);
        engine::SaveStore::ResetDefault();
        engine::Preferences::ResetDefault();
    }

    TemporaryFolder folder;
};

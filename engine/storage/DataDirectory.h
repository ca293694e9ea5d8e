#pragma once
// The folder of the user's data: the save store, the preferences, the stand-in services' logs.
#include <filesystem>

namespace engine {

class DataDirectory {
public:
    // The override (the command line's --data-dir), else $SPYCITY_DATA_DIR, else $XDG_DATA_HOME/spycity,
    // else ~/.local/share/spycity. The folder is created on first use; failure is logged with the path.
    static std::filesystem::path Path();
    // An empty path removes the override.
    static void SetOverride(const std::filesystem::path& path);
};

}  // namespace engine

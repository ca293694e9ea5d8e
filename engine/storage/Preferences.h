#pragma once
// Integer preferences by key (sound on, haptics on, and the like). Setting one changes memory only; Save
// writes them all to DataDirectory::Path()/"preferences.json" atomically.
#include <filesystem>
#include <string>

#include "engine/storage/StoredDocument.h"

namespace engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    explicit Preferences(std::filesystem::path path);

    static Preferences& Default();
    static void ResetDefault();

    // A stored value that is not an integer in range reads as the default, with a warning.
    int GetInt(const std::string& key, int defaultValue);
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Forgets every preference and removes the file.
    void DeleteFile();
    // Whether the preferences reached the disk; a failure is logged.
    bool Save();

    const std::filesystem::path& Path() const { return document.Path(); }

private:
    StoredDocument document;
};

}  // namespace engine

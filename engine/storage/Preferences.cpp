/*
 * Passes its calls on to one JSON document, whose Data loads the file on first use, so even HasKey
 * may read the disk. Sets and key deletions stay in memory until Save, while DeleteFile acts on
 * the file at once.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/DefaultInstance.h"

namespace engine {

Preferences::Preferences(std::filesystem::path path) : document(std::move(path)) {}

Preferences& Preferences::Default() { return DefaultInstance<Preferences>::Get(); }

void Preferences::ResetDefault() { DefaultInstance<Preferences>::Reset(); }

int Preferences::GetInt(const std::string& key, int defaultValue) {
    // Starts as the default, so that is the result when Read leaves it alone.
    int value = defaultValue;
    document.Read(key, value);
    return value;
}

void Preferences::SetInt(const std::string& key, int value) { document.Data()[key] = value; }

bool Preferences::HasKey(const std::string& key) { return document.Data().contains(key); }

void Preferences::DeleteKey(const std::string& key) { document.Data().erase(key); }

void Preferences::DeleteAll() { document.Data() = nlohmann::json::object(); }

void Preferences::DeleteFile() { document.Remove(); }

bool Preferences::Save() { return document.Write(); }

}  // namespace engine

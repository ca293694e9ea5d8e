/*
 * Keeps a JSON document and its file in step: Put and DeleteKey change the object in memory, then
 * write it out whole.
 */
#include "engine/storage/SaveStore.h"

#include "engine/storage/DefaultInstance.h"

namespace engine {

SaveStore::SaveStore(std::filesystem::path path) : document(std::move(path)) {}

SaveStore& SaveStore::Default() { return DefaultInstance<SaveStore>::Get(); }

void SaveStore::ResetDefault() { DefaultInstance<SaveStore>::Reset(); }

bool SaveStore::HasKey(const std::string& key) { return document.Data().contains(key); }

void SaveStore::DeleteKey(const std::string& key) {
    // Deleting a key that is not there costs no write.
    if (document.Data().erase(key) > 0) document.Write();
}

void SaveStore::DeleteFile() { document.Remove(); }

bool SaveStore::Put(const std::string& key, nlohmann::json value) {
    // Memory changes first and is not rolled back, so a value whose write failed goes out with the
    // next write that succeeds.
    document.Data()[key] = std::move(value);
    return document.Write();
}

std::string SaveStore::Where(const char* action, const std::string& key) const {
    return "SaveStore " + std::string(action) + " of key \"" + key + "\" in \"" + document.Path().string() + "\"";
}

}  // namespace engine

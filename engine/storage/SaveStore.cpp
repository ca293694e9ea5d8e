#include "engine/storage/SaveStore.h"

#include <memory>

#include "engine/storage/DataDirectory.h"

namespace engine {
namespace {

std::unique_ptr<SaveStore>& Instance() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path path) : document(std::move(path)) {}

SaveStore& SaveStore::Default() {
    auto& store = Instance();
    if (!store) store = std::make_unique<SaveStore>(DataDirectory::Path() / "save.json");
    return *store;
}

void SaveStore::ResetDefault() { Instance().reset(); }

bool SaveStore::HasKey(const std::string& key) { return Find(key) != nullptr; }

void SaveStore::DeleteKey(const std::string& key) {
    if (document.Data().erase(key) > 0) document.Write();
}

void SaveStore::DeleteFile() { document.Remove(); }

void SaveStore::Put(const std::string& key, nlohmann::json value) {
    document.Data()[key] = std::move(value);
    document.Write();
}

const nlohmann::json* SaveStore::Find(const std::string& key) {
    const nlohmann::json& data = document.Data();
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

std::string SaveStore::Where(const char* action, const std::string& key) const {
    return "SaveStore " + std::string(action) + " of key \"" + key + "\" in \"" + document.Path().string() + "\"";
}

}  // namespace engine

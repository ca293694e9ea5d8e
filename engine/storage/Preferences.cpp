#include "engine/storage/Preferences.h"

#include <memory>

#include "engine/data/JsonReader.h"
#include "engine/storage/DataDirectory.h"

namespace engine {
namespace {

std::unique_ptr<Preferences>& Instance() {
    static std::unique_ptr<Preferences> preferences;
    return preferences;
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : document(std::move(path)) {}

Preferences& Preferences::Default() {
    auto& preferences = Instance();
    if (!preferences) preferences = std::make_unique<Preferences>(DataDirectory::Path() / "preferences.json");
    return *preferences;
}

void Preferences::ResetDefault() { Instance().reset(); }

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json& data = document.Data();
    auto it = data.find(key);
    if (it == data.end()) return defaultValue;
    JsonReadContext context = document.ReadContext(key);
    int value = defaultValue;
    FromJson(*it, value, context);
    return value;
}

void Preferences::SetInt(const std::string& key, int value) { document.Data()[key] = value; }

bool Preferences::HasKey(const std::string& key) { return document.Data().contains(key); }

void Preferences::DeleteKey(const std::string& key) { document.Data().erase(key); }

void Preferences::DeleteAll() { document.Data() = nlohmann::json::object(); }

void Preferences::Save() { document.Write(); }

}  // namespace engine

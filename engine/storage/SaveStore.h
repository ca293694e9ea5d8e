#pragma once
// The key-value save store: each key holds one saved value (a record, a list or a scalar) as JSON, and every
// change writes the whole file at once, atomically. Values are read leniently: a field of the wrong type or
// out of range keeps its default with a warning naming the key and the field, and the rest is read.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonWriter.h"
#include "engine/events/Exceptions.h"
#include "engine/storage/StoredDocument.h"

namespace engine {

class SaveStore {
public:
    static constexpr const char* FileName = "save.json";

    // A store on its own file; the game uses Default().
    explicit SaveStore(std::filesystem::path path);

    // The process-wide store on DataDirectory::Path()/"save.json", made on first use.
    static SaveStore& Default();
    // Drops the process-wide store, so that the next Default() reads the file again (tests, a new data dir).
    static void ResetDefault();

    // Whether the value reached the disk: false (logged) when it could not be turned into JSON or the file
    // could not be written. The store holds it in memory either way, unless it could not be turned into JSON.
    template <class T>
    bool Save(const std::string& key, const T& value) {
        nlohmann::json json;
        bool converted = CallGuarded(Where("save", key), [&] {
            T copy = value;
            json = ToJson(copy);
        });
        return converted && Put(key, std::move(json));
    }

    // The stored value, or the default when the key is absent or its value cannot be read at all.
    template <class T>
    T Load(const std::string& key, T defaultValue) {
        T value = defaultValue;
        bool found = false;
        if (!CallGuarded(Where("load", key), [&] { found = document.Read(key, value); }) || !found) {
            return defaultValue;
        }
        return value;
    }

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    // Removes the file and forgets every key.
    void DeleteFile();

    const std::filesystem::path& Path() const { return document.Path(); }

private:
    bool Put(const std::string& key, nlohmann::json value);
    std::string Where(const char* action, const std::string& key) const;

    StoredDocument document;
};

}  // namespace engine

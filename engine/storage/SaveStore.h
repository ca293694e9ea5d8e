#pragma once
// The key-value save store: each key holds one saved value (a record, a list or a scalar) as JSON, and every
// change writes the whole file at once, atomically. Values are read leniently: a field of the wrong type or
// out of range keeps its default with a warning naming the key and the field, and the rest is read.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/events/Exceptions.h"
#include "engine/storage/StoredDocument.h"

namespace engine {

class SaveStore {
public:
    // A store on its own file; the game uses Default().
    explicit SaveStore(std::filesystem::path path);

    // The process-wide store on DataDirectory::Path()/"save.json", made on first use.
    static SaveStore& Default();
    // Drops the process-wide store, so that the next Default() reads the file again (tests, a new data dir).
    static void ResetDefault();

    template <class T>
    void Save(const std::string& key, const T& value) {
        nlohmann::json json;
        bool written = CallGuarded(Where("save", key), [&] {
            T copy = value;
            json = ToJson(copy);
        });
        if (written) Put(key, std::move(json));
    }

    // The stored value, or the default when the key is absent or its value cannot be read at all.
    template <class T>
    T Load(const std::string& key, T defaultValue) {
        const nlohmann::json* stored = Find(key);
        if (stored == nullptr) return defaultValue;
        T value = defaultValue;
        JsonReadContext context = document.ReadContext(key);
        if (!CallGuarded(Where("load", key), [&] { FromJson(*stored, value, context); })) return defaultValue;
        return value;
    }

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    // Removes the file and forgets every key.
    void DeleteFile();

    const std::filesystem::path& Path() const { return document.Path(); }

private:
    void Put(const std::string& key, nlohmann::json value);
    const nlohmann::json* Find(const std::string& key);
    std::string Where(const char* action, const std::string& key) const;

    StoredDocument document;
};

}  // namespace engine

#pragma once
// A JSON object kept in one file of the data directory, read on first use and written whole. A file that does
// not hold a JSON object, or that is there but cannot be read, is moved aside (never over an earlier one), an
// error names both paths, and the document starts empty, so that a damaged save costs progress but never the
// game. A file that cannot be moved aside either stays where it is and is never written over. A file nested
// deeper than MaxDepth counts as damaged too: no stored value is that deep, and writing such a document
// back would exhaust the stack.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReadContext.h"

namespace engine {

class StoredDocument {
public:
    static constexpr int MaxDepth = 64;

    explicit StoredDocument(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    // The document's object, read from the file on the first call.
    nlohmann::json& Data();
    // Writes the whole document atomically; false (logged) when it could not be written, or when an unreadable
    // file that could not be moved aside holds the path.
    bool Write();
    // Removes the file and empties the document.
    void Remove();
    // How a value stored under the key is read: leniently, with messages naming this file and the key.
    JsonReadContext ReadContext(const std::string& key) const;

private:
    void Load();
    void SetAside(const std::string& why);

    std::filesystem::path path;
    nlohmann::json data = nlohmann::json::object();
    bool loaded = false;
    bool keepInPlace = false;  // an unreadable file could not be moved aside
};

}  // namespace engine

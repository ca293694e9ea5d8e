#pragma once
// A JSON object kept in one file of the data directory, read on first use and written whole. A file that does
// not hold a JSON object, or that is there but cannot be read, is moved aside (never over an earlier one), an
// error names both paths, and the document starts empty, so that a damaged save costs progress but never the
// game. A file that cannot be moved aside either stays where it is and is never written over. A file nested
// deeper than MaxDepth counts as damaged too: no stored value is that deep, and writing such a document
// back would exhaust the stack.
//
// Values are read leniently (see JsonReader). When a read could not take something stored, the next write
// first keeps a copy of the file as it was, beside it under the same kind of name as a damaged file, so that
// the value the game fell back on never costs the one it could not read.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReadContext.h"
#include "engine/data/JsonReader.h"

namespace engine {

class StoredDocument {
public:
    static constexpr int MaxDepth = 64;

    explicit StoredDocument(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    // The document's object, read from the file on the first call. The first call also removes what a write
    // cut short in an earlier run left behind.
    nlohmann::json& Data();
    // Reads the value stored under the key into value; false, leaving it as it is, when the key is absent.
    template <class T>
    bool Read(const std::string& key, T& value) {
        auto it = Data().find(key);
        if (it == Data().end()) return false;
        JsonReadContext context = ReadContext(key);
        try {
            FromJson(*it, value, context);
        } catch (...) {
            copyBeforeWrite = true;
            throw;
        }
        if (context.unreadValues > 0) copyBeforeWrite = true;
        return true;
    }
    // Writes the whole document atomically; false (logged) when it could not be written, or when an unreadable
    // file that could not be moved aside holds the path, or when a copy that a lenient read asked for could not
    // be made.
    bool Write();
    // Removes the file and empties the document.
    void Remove();

private:
    // How a value stored under the key is read: leniently, with messages naming this file and the key.
    JsonReadContext ReadContext(const std::string& key) const;
    void Load();
    // A name beside the file that no earlier copy holds, or an error.
    std::filesystem::path AsideName(std::error_code& error) const;
    void SetAside(const std::string& why);
    bool KeepCopy();

    std::filesystem::path path;
    nlohmann::json data = nlohmann::json::object();
    bool loaded = false;
    bool keepInPlace = false;      // an unreadable file could not be moved aside
    bool copyBeforeWrite = false;  // a read could not take a stored value: keep the file before replacing it
};

}  // namespace engine

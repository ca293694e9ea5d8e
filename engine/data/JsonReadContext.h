#pragma once
// What a JsonReader needs to know beyond the JSON itself: where the value comes from (for messages), how
// strictly to read it, and how to turn stored references back into objects.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;

struct JsonReadContext {
    // Named in every message, e.g. "scenes/Boot.json".
    std::string document;
    // The object being read, e.g. "Root/Locator"; the loader updates it as it moves from object to object.
    std::string objectPath;
    // How the object is called in messages: an "object" of a scene, a "key" of the save store.
    std::string objectLabel = "object";
    // Strict documents raise DocumentException on the first problem; lenient ones warn and keep defaults.
    bool strict = true;
    // A lenient reader counts here each stored value it could not take (the field kept its value, or the list
    // left the entry out), so that the owner of the data can keep what would otherwise be written over.
    std::size_t unreadValues = 0;
    // Either may be empty: a stored non-null reference is then a problem like any other.
    std::function<Object*(std::int64_t localId)> resolveLocal;
    std::function<Object*(const std::string& guid)> resolveAsset;
};

}  // namespace engine

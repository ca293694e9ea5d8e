/*
 * Turns the content folder's manifest.json into checked lists of scenes and assets, then answers
 * lookups over them. Load goes through the scenes, the assets and then the default sprite sheet,
 * and throws at the first fault, so a caller gets a whole manifest or none. Each of these three
 * keys may be missing, which leaves its part empty. The lookups are linear scans in document order
 * over what Load kept.
 */
#include "engine/assets/Manifest.h"

#include <set>

#include "engine/data/DocumentLoader.h"
#include "engine/events/Exceptions.h"

namespace engine {

Manifest Manifest::Load(const std::string& contentFolder) {
    Manifest manifest;
    manifest.contentFolder = contentFolder;
    const std::string path = contentFolder + "/manifest.json";
    nlohmann::json document = DocumentLoader::ReadFile(path);
    auto fail = [&](const std::string& problem) { throw DocumentException("manifest \"" + path + "\": " + problem); };
    auto text = [&](const nlohmann::json& node, const char* key, const std::string& entry) {
        // On a node that is not an object, find gives end(), so a bare number in a list fails here
        // with the same message as a missing key.
        auto it = node.find(key);
        if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) {
            fail(entry + " needs a \"" + key + "\" text");
        }
        return it->get<std::string>();
    };
    if (!document.is_object()) fail("expected a JSON object");
    if (auto it = document.find("scenes"); it != document.end()) {
        if (!it->is_array()) fail("\"scenes\" must be a list");
        std::set<std::string> names;
        for (const auto& s : *it) {
            SceneEntry entry{text(s, "name", "a scene"), ""};
            entry.document = text(s, "document", "scene \"" + entry.name + "\"");
            // Unique names make the first match in FindScene the only one. The check and its
            // message need the name, so they must come before the entry is moved away below.
            if (!names.insert(entry.name).second) fail("the scene \"" + entry.name + "\" is listed twice");
            manifest.scenes.push_back(std::move(entry));
        }
    }
    if (auto it = document.find("assets"); it != document.end()) {
        if (!it->is_array()) fail("\"assets\" must be a list");
        std::set<std::string> guids;
        for (const auto& a : *it) {
            ResourceLocation location;
            location.guid = text(a, "guid", "an asset");
            location.document = text(a, "document", "asset " + location.guid);
            location.type = text(a, "type", "asset " + location.guid);
            if (auto labels = a.find("labels"); labels != a.end()) {
                if (!labels->is_array()) fail("the labels of asset " + location.guid + " must be a list");
                for (const auto& l : *labels) {
                    if (!l.is_string()) fail("the labels of asset " + location.guid + " must be texts");
                    location.labels.push_back(l.get<std::string>());
                }
            }
            if (!guids.insert(location.guid).second) fail("the GUID " + location.guid + " is used twice");
            manifest.assets.push_back(std::move(location));
        }
    }
    if (auto it = document.find("defaultSpriteSheet"); it != document.end()) {
        if (!it->is_string()) fail("\"defaultSpriteSheet\" must be an asset's GUID");
        manifest.defaultSpriteSheet = it->get<std::string>();
        // Find searches manifest.assets, so this step has to follow the loop that fills it.
        const ResourceLocation* sheet = manifest.Find(manifest.defaultSpriteSheet);
        if (!sheet) fail("the default sprite sheet " + manifest.defaultSpriteSheet + " is not among the assets");
        if (sheet->type != "SpriteSheet") {
            fail("the default sprite sheet " + manifest.defaultSpriteSheet + " is a " + sheet->type +
                 ", not a SpriteSheet");
        }
    }
    return manifest;
}

// The result points into assets, so it lasts no longer than this manifest; an unknown GUID gives
// null.
const ResourceLocation* Manifest::Find(const std::string& guid) const {
    for (const auto& a : assets) {
        if (a.guid == guid) return &a;
    }
    return nullptr;
}

const SceneEntry* Manifest::FindScene(const std::string& name) const {
    for (const auto& s : scenes) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<ResourceLocation> Manifest::WithLabel(const std::string& label) const {
    std::vector<ResourceLocation> out;
    for (const auto& a : assets) {
        for (const auto& l : a.labels) {
            if (l == label) {
                out.push_back(a);
                // Load lets a label repeat within one asset; stopping at the first match keeps
                // labels "a", "a" from adding the asset twice.
                break;
            }
        }
    }
    return out;
}

}  // namespace engine

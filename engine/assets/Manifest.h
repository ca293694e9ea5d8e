#pragma once
// The content manifest: the build's scene list and every asset's GUID, document, type and labels.
//   {"scenes": [{"name": "Boot", "document": "scenes/Boot.json"}, ...],
//    "assets": [{"guid": "...", "document": "configs/Game.json", "type": "GameConfig", "labels": ["configs"]}],
//    "defaultSpriteSheet": "..."}
// defaultSpriteSheet (optional) is the GUID of the SpriteSheet that text labels naming none show <sprite=N> from.
// Asset types: "template" (an object document), "text" (the whole text of the file), or a registered data
// asset type (a config document).
#include <string>
#include <vector>

namespace engine {

struct ResourceLocation {
    std::string guid;
    std::string document;  // relative to the content folder
    std::string type;
    std::vector<std::string> labels;
};

struct SceneEntry {
    std::string name;
    std::string document;
};

class Manifest {
public:
    // Raises DocumentException naming the file and the entry on any fault (a missing GUID, a GUID used twice).
    static Manifest Load(const std::string& contentFolder);

    const std::string& ContentFolder() const { return contentFolder; }
    const std::vector<SceneEntry>& Scenes() const { return scenes; }
    const std::vector<ResourceLocation>& Assets() const { return assets; }
    const ResourceLocation* Find(const std::string& guid) const;
    const SceneEntry* FindScene(const std::string& name) const;
    std::vector<ResourceLocation> WithLabel(const std::string& label) const;
    // Empty when the manifest names none.
    const std::string& DefaultSpriteSheet() const { return defaultSpriteSheet; }
    std::string PathOf(const std::string& document) const { return contentFolder + "/" + document; }

private:
    std::string contentFolder;
    std::vector<SceneEntry> scenes;
    std::vector<ResourceLocation> assets;
    std::string defaultSpriteSheet;
};

}  // namespace engine

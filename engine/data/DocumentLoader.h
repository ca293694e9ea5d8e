#pragma once
// Builds objects from a scene or template document, and data assets from config documents.
//
// An object document: {"objects": [OBJECT, ...]} where OBJECT is
//   {"name": "Root", "id": 1, "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"type": "RectTransform", "id": 2, "localPosition": [0, 0, 0], ...},
//    "components": [{"type": "Bootstrapper", "id": 3, "servicesLocator": 4, ...}],
//    "children": [OBJECT, ...]}
// Every key but "name" is optional. "id" is a local id that reference fields in the same document use.
// A data-asset document: {"type": "GameConfig", ...fields} (the type may also come from the manifest).
// Anything unknown (a type, a field, a local id), a transform type among the components, or objects nested
// deeper than MaxDepth raise DocumentException naming the document, the object and the field, and nothing of
// the document is left behind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Scene;

class DocumentLoader {
public:
    using AssetResolver = std::function<Object*(const std::string& guid)>;

    // Levels of objects a document may hold, roots included: far past any real hierarchy, and shallow enough
    // that building one never runs out of stack.
    static constexpr int MaxDepth = 100;

    // Objects for a scene (built inactive in the hierarchy: the caller activates the roots), or, with no
    // scene, asset objects that never take part in the lifecycle.
    static std::vector<GameObject*> LoadObjects(const nlohmann::json& document, const std::string& documentName,
                                                Scene* scene, const AssetResolver& resolveAsset = {});

    // A data asset of the type the document names (or typeName when given).
    static std::unique_ptr<DataAsset> LoadDataAsset(const nlohmann::json& document, const std::string& documentName,
                                                    const std::string& typeName = {},
                                                    const AssetResolver& resolveAsset = {});

    // Reads a JSON file; raises DocumentException naming the path when it is missing or does not parse.
    static nlohmann::json ReadFile(const std::string& path);
};

}  // namespace engine

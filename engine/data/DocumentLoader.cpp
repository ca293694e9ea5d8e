/*
 * Turns parsed JSON documents into scene or asset objects, or into one data asset. An object
 * document takes two passes: the first walks the tree, creates objects and components, records
 * their local ids and queues the JSON of their fields; the second reads the queued fields. This
 * order lets a field refer to something that stands later in the document. The queue points into
 * the caller's JSON, which must stay unchanged until the load returns. A DocumentException or
 * standard exception in either pass destroys the roots made so far.
 */
#include "engine/data/DocumentLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/World.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct PendingFields {
    Object* target;
    const json* fields;
    std::string path;
};

// Holds the state of one load. BuildObject has to run for the whole document before ReadFields,
// since ids is complete only then. documentName is kept by reference, so the string must outlive
// the builder.
class Builder {
public:
    Builder(const std::string& documentName, Scene* scene) : documentName(documentName), scene(scene) {}

    // Creates the object, then its components, then its children by recursion. Fields of
    // transforms and components are only queued here, because their references may not be
    // resolvable yet.
    GameObject* BuildObject(const json& node, Transform* parent, const std::string& parentPath, int depth = 1) {
        if (!node.is_object()) Fail(parentPath, "an object entry must be a JSON object");
        // Roots have depth 1, so with MaxDepth at 100 the hundredth level is built and the next
        // one fails before an object is created for it.
        if (depth > DocumentLoader::MaxDepth) {
            Fail(parentPath, "\"children\" are nested deeper than " + std::to_string(DocumentLoader::MaxDepth) +
                                 " levels");
        }
        static const std::unordered_set<std::string> keys = {"name", "id", "active", "tag", "layer",
                                                             "transform", "components", "children"};
        // The name is settled before the other keys so that messages can include it: an unnamed
        // child of Root is reported as Root/GameObject.
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) Fail(parentPath, "\"name\" must be a text");
            name = it->get<std::string>();
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [key, value] : node.items()) {
            if (!keys.count(key)) Fail(path, "unknown key \"" + key + "\"");
        }
        World& world = World::Get();
        GameObject* object = scene ? world.CreateObject(name, parent, scene, false) : world.CreateAssetObject(name, parent);
        // Listed at once, because the steps below may throw and DestroyAll starts from what is in
        // roots.
        if (!parent) roots.push_back(object);
        Register(node, object, path);
        if (auto it = node.find("active"); it != node.end()) {
            if (!it->is_boolean()) Fail(path, "\"active\" must be true or false");
            SetActiveSelfQuietly(*object, it->get<bool>());
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (!it->is_string()) Fail(path, "\"tag\" must be a text");
            object->SetTag(it->get<std::string>());
        }
        if (auto it = node.find("layer"); it != node.end()) {
            if (!it->is_number_integer()) Fail(path, "\"layer\" must be an integer");
            object->SetLayer(it->get<int>());
        }
        if (auto it = node.find("transform"); it != node.end()) {
            if (!it->is_object()) Fail(path, "\"transform\" must be a JSON object");
            std::string type = it->value("type", std::string("Transform"));
            // A different transform type must be attached before GetTransform is asked below, so
            // that the id and the queued fields go to the transform the object ends up with.
            if (type != "Transform") AddComponent(*object, type, path, Slot::Transform);
            Register(*it, &object->GetTransform(), path);
            pending.push_back({&object->GetTransform(), &*it, path});
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) Fail(path, "\"components\" must be a list");
            for (const json& c : *it) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    Fail(path, "each component needs a \"type\" text");
                }
                Component* component = AddComponent(*object, c["type"].get<std::string>(), path, Slot::Component);
                Register(c, component, path);
                pending.push_back({component, &c, path});
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) Fail(path, "\"children\" must be a list");
            for (const json& child : *it) BuildObject(child, &object->GetTransform(), path, depth + 1);
        }
        return object;
    }

    // Second pass. One context serves all the readers; its objectPath has to be set before each
    // read, or messages would name the previous object.
    void ReadFields(const DocumentLoader::AssetResolver& resolveAsset) {
        JsonReadContext context;
        context.document = documentName;
        context.strict = true;
        // An unknown id gives null and JsonReader raises the error, as it knows the field. If
        // servicesLocator is 4 and id 4 belongs to a later child, the child is already in ids.
        context.resolveLocal = [this](std::int64_t id) -> Object* {
            auto it = ids.find(id);
            return it == ids.end() ? nullptr : it->second;
        };
        context.resolveAsset = resolveAsset;
        for (const PendingFields& p : pending) {
            context.objectPath = p.path;
            JsonReader reader(*p.fields, context);
            // Building has used these two keys already; unmarked, Finish would report them as
            // unknown fields.
            reader.MarkRead("type");
            reader.MarkRead("id");
            p.target->VisitFields(reader);
            reader.Finish();
        }
    }

    // Takes back a failed load, half-read objects included. Each root is switched off before it is
    // destroyed.
    void DestroyAll() {
        for (GameObject* root : roots) {
            Ref<GameObject> guard(root);
            if (!guard) continue;
            SetActiveSelfQuietly(*root, false);
            World::Get().DestroyNow(*root);
        }
        roots.clear();
    }

    std::vector<GameObject*> roots;

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) {
        throw DocumentException("document \"" + documentName + "\", object \"" + path + "\": " + problem);
    }

    // Where a component entry stands: an object has one transform, set by its "transform" entry only.
    enum class Slot { Transform, Component };

    Component* AddComponent(GameObject& object, const std::string& type, const std::string& path, Slot slot) {
        const TypeInfo* info = TypeRegistry::Find(type);
        if (!info) Fail(path, "unknown component type \"" + type + "\"");
        // A type without a create function and a type that is no Component both give a null
        // pointer after the cast, so one check covers them.
        std::unique_ptr<Object> made = info->create ? info->create() : nullptr;
        auto* component = dynamic_cast<Component*>(made.get());
        if (!component) Fail(path, "\"" + type + "\" is not a component type that can be created");
        bool isTransform = dynamic_cast<Transform*>(component) != nullptr;
        if (slot == Slot::Component && isTransform) {
            Fail(path, "the transform type \"" + type +
                           "\" cannot be in \"components\"; the object's transform is set by its \"transform\"");
        }
        if (slot == Slot::Transform && !isTransform) {
            Fail(path, "\"transform\" has the type \"" + type + "\", which is not a transform type");
        }
        // Released only after the last check: until here made still frees the new component when
        // Fail throws.
        made.release();
        return object.Attach(std::unique_ptr<Component>(component));
    }

    // Objects, transforms and components share one set of ids, so an object and its own transform
    // cannot both use 1. An entry without an id is fine, but no local reference can name it.
    void Register(const json& node, Object* target, const std::string& path) {
        auto it = node.find("id");
        if (it == node.end()) return;
        // Zero is refused because a reference field reads 0 as no object.
        if (!it->is_number_integer() || it->get<std::int64_t>() == 0) Fail(path, "\"id\" must be a non-zero integer");
        if (!ids.emplace(it->get<std::int64_t>(), target).second) {
            Fail(path, "the local id " + std::to_string(it->get<std::int64_t>()) + " is used twice");
        }
    }

    const std::string& documentName;
    Scene* scene;
    std::unordered_map<std::int64_t, Object*> ids;
    std::vector<PendingFields> pending;
};

}  // namespace

std::vector<GameObject*> DocumentLoader::LoadObjects(const json& document, const std::string& documentName,
                                                     Scene* scene, const AssetResolver& resolveAsset) {
    Builder builder(documentName, scene);
    try {
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
            throw DocumentException("document \"" + documentName + "\": expected {\"objects\": [...]}");
        }
        for (const json& node : document["objects"]) builder.BuildObject(node, nullptr, "");
        builder.ReadFields(resolveAsset);
    } catch (const DocumentException&) {
        // This message is complete already, so the exception goes on unchanged. The handler below
        // takes others, such as the JSON library's type error for a "transform" whose "type" is a
        // number, and adds the document's name.
        builder.DestroyAll();
        throw;
    } catch (const std::exception& e) {
        builder.DestroyAll();
        throw DocumentException("document \"" + documentName + "\": " + e.what());
    }
    return builder.roots;
}

// The type may come from the caller, the document or both. If both give one they must agree, so
// GameConfig from one and another name from the other throws.
std::unique_ptr<DataAsset> DocumentLoader::LoadDataAsset(const json& document, const std::string& documentName,
                                                         const std::string& typeName,
                                                         const AssetResolver& resolveAsset) {
    if (!document.is_object()) throw DocumentException("document \"" + documentName + "\": expected a JSON object");
    std::string type = typeName;
    if (auto it = document.find("type"); it != document.end() && it->is_string()) {
        if (!type.empty() && type != it->get<std::string>()) {
            throw DocumentException("document \"" + documentName + "\": its type \"" + it->get<std::string>() +
                                    "\" differs from the manifest's \"" + type + "\"");
        }
        type = it->get<std::string>();
    }
    const TypeInfo* info = TypeRegistry::Find(type);
    std::unique_ptr<Object> made = info && info->create ? info->create() : nullptr;
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) {
        throw DocumentException("document \"" + documentName + "\": \"" + type + "\" is not a data asset type");
    }
    made.release();
    std::unique_ptr<DataAsset> owned(asset);
    // resolveLocal stays empty, since no local ids are collected here: a reference field holding a
    // non-zero local id is an error.
    JsonReadContext context;
    context.document = documentName;
    context.objectPath = type;
    context.strict = true;
    context.resolveAsset = resolveAsset;
    JsonReader reader(document, context);
    reader.MarkRead("type");
    owned->VisitFields(reader);
    reader.Finish();
    return owned;
}

json DocumentLoader::ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DocumentException("document \"" + path + "\": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a parse failure comes back as a discarded value. An empty file
    // ends up there too.
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) throw DocumentException("document \"" + path + "\": is not valid JSON");
    return parsed;
}

}  // namespace engine

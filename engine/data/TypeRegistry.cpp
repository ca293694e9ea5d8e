/*
 * Keeps one process-wide table of types and answers lookups by document name, by C++ type and
 * along the chain of bases. Named types, classes and attributes share one entry per C++ type
 * through EntryOf, and LinkBases then renews the base links, so registration order does not
 * matter. Operations that arrive before their type's name wait in a separate map until AddNamed
 * collects them. CheckBases belongs after the last registration, since a missing base is normal
 * until then.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

struct Registry {
    // Node-based, so entries never move: bases and name lookups point into it.
    std::unordered_map<std::type_index, TypeInfo> byType;
    // Holds only types added by AddNamed, so a class-only entry cannot be found or created by
    // name.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    // Operations may be registered before their type (static initialisers run in any order).
    std::map<std::string, std::map<std::string, std::function<void(Object&)>, std::less<>>, std::less<>> early;
};

// The table is built on the first call, so a static initialiser in another source file can
// register before this file's own statics exist.
Registry& Get() {
    static Registry registry;
    return registry;
}

TypeInfo& EntryOf(std::type_index type, const std::string& name) {
    auto [it, added] = Get().byType.try_emplace(type);
    if (added) {
        it->second.type = type;
        it->second.name = name;
    }
    return it->second;
}

// The entry the type's base names: the document name first, else the C++ type.
TypeInfo* NamedBase(const TypeInfo& info) {
    Registry& r = Get();
    // A document name that is set but not registered gives null at once, without trying baseType,
    // so CheckBases can report it.
    if (!info.baseName.empty()) {
        auto it = r.byName.find(info.baseName);
        return it == r.byName.end() ? nullptr : it->second;
    }
    if (info.baseType == typeid(void)) return nullptr;
    auto it = r.byType.find(info.baseType);
    return it == r.byType.end() ? nullptr : &it->second;
}

}  // namespace

// Called after every registration: links each type whose base has arrived.
void TypeRegistry::LinkBases() {
    for (auto& [type, info] : Get().byType) info.base = NamedBase(info);
}

void TypeRegistry::AddNamed(std::type_index type, std::string name, std::string baseName,
                            std::function<std::unique_ptr<Object>()> create) {
    Registry& r = Get();
    // This test comes before EntryOf so that a rejected name leaves no new entry behind.
    if (auto it = r.byName.find(name); it != r.byName.end()) {
        Log::Error("The type '{}' is registered twice; the first registration is kept.", name);
        return;
    }
    TypeInfo& info = EntryOf(type, name);
    // The same C++ type may already be named under another name; a class-only entry is not named
    // yet and is completed below.
    if (info.named) {
        Log::Error("The type '{}' is registered twice, also as '{}'; the first registration is kept.", info.name,
                   name);
        return;
    }
    info.name = std::move(name);
    info.baseName = std::move(baseName);
    info.create = std::move(create);
    info.named = true;
    // Waiting operations are keyed by document name, so info.name must be set first. The entry has
    // no operations yet, because AddOperation reaches entries only through byName, and so merge
    // moves all of them.
    if (auto it = r.early.find(info.name); it != r.early.end()) {
        info.operations.merge(it->second);
        r.early.erase(it);
    }
    r.byName.emplace(info.name, &info);
    LinkBases();
}

void TypeRegistry::AddClass(std::type_index type, const std::string& name, std::type_index baseType) {
    TypeInfo& info = EntryOf(type, name);
    // A void base never conflicts and never clears one given earlier: registering T under B and
    // then T alone keeps B.
    if (info.baseType != typeid(void) && baseType != typeid(void) && info.baseType != baseType) {
        Log::Error("The class '{}' is registered twice under different bases; the first is kept.", info.name);
    } else if (baseType != typeid(void)) {
        info.baseType = baseType;
    }
    LinkBases();
}

void TypeRegistry::AddAttribute(std::type_index type, const std::string& name, std::type_index attribute,
                                std::shared_ptr<const void> value) {
    EntryOf(type, name).attributes[attribute] = std::move(value);
    // EntryOf may just have created the entry that another class names as its C++ base, so the
    // links are renewed here too.
    LinkBases();
}

void TypeRegistry::AddOperation(std::string_view typeName, std::string operation, std::function<void(Object&)> call) {
    Registry& r = Get();
    auto it = r.byName.find(typeName);
    // In either map, a repeated operation name replaces the earlier function.
    if (it != r.byName.end()) {
        it->second->operations[std::move(operation)] = std::move(call);
    } else {
        r.early[std::string(typeName)][std::move(operation)] = std::move(call);
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = Get().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    auto& byType = Get().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : &it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    return info && info->create ? info->create() : nullptr;
}

std::vector<std::string> TypeRegistry::Lineage(std::string_view name) {
    std::vector<std::string> out;
    // The cap bounds the result at 64 names even when base names form a ring. An unknown name
    // gives an empty list.
    for (const TypeInfo* info = Find(name); info && out.size() < 64; info = info->Base()) out.push_back(info->name);
    return out;
}

// The walk starts at the entry of the object's exact C++ type, so a derived type's operation hides
// one of the same name in its base. If that exact type has no entry the result is null, even when
// its C++ base is registered.
const std::function<void(Object&)>* TypeRegistry::FindOperation(const Object& object, std::string_view operation) {
    for (const TypeInfo* info = Of(object); info; info = info->Base()) {
        auto it = info->operations.find(operation);
        if (it != info->operations.end()) return &it->second;
    }
    return nullptr;
}

// True means an operation was found and called; one made by RegisterOperation does nothing if the
// object is not of its class.
bool TypeRegistry::Invoke(Object& object, std::string_view operation) {
    const auto* call = FindOperation(object, operation);
    if (call) (*call)(object);
    return call != nullptr;
}

bool TypeRegistry::HasOperation(const Object& object, std::string_view operation) {
    return FindOperation(object, operation) != nullptr;
}

void TypeRegistry::CheckBases() {
    std::map<std::string, std::string> problems;  // sorted, so the message is stable
    for (const auto& [type, info] : Get().byType) {
        if (info.BaseIsMissing()) {
            std::string base = info.baseName.empty() ? Demangle(info.baseType.name()) : info.baseName;
            // Only an entry with both a document base name and a C++ base can get here, as the
            // link follows the name and may lead to another type.
            problems[info.name] = "names the base '" + base + "', which is not registered";
        } else if (info.base && info.baseType != typeid(void) && info.base->type != info.baseType) {
            problems[info.name] = "is registered under the base '" + info.base->name + "' and under '" +
                                  Demangle(info.baseType.name()) + "'";
        }
    }
    if (problems.empty()) return;
    std::string message = "The type registry is incomplete:";
    for (const auto& [name, problem] : problems) message += " the type '" + name + "' " + problem + ";";
    // Replaces the last semicolon, giving for example "The type registry is incomplete: the type
    // 'A' names the base 'B', which is not registered."
    message.back() = '.';
    throw InvalidOperationException(message);
}

}  // namespace engine

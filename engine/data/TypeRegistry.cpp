#include "engine/data/TypeRegistry.h"

#include <unordered_map>

#include "engine/events/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
    // Operations may be registered before their type (static initialisers run in any order).
    std::map<std::string, std::map<std::string, std::function<void(Object&)>, std::less<>>, std::less<>> early;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeRegistry::Add(TypeInfo info) {
    Registry& r = Get();
    if (r.byName.count(info.name)) {
        Log::Error("The type '{}' is registered twice; the first registration is kept.", info.name);
        return;
    }
    if (auto it = r.early.find(info.name); it != r.early.end()) {
        info.operations = std::move(it->second);
        r.early.erase(it);
    }
    r.nameByType[info.type] = info.name;
    std::string name = info.name;
    r.byName.emplace(std::move(name), std::move(info));
}

void TypeRegistry::AddOperation(std::string_view typeName, std::string operation, std::function<void(Object&)> call) {
    Registry& r = Get();
    auto it = r.byName.find(typeName);
    if (it != r.byName.end()) {
        it->second.operations[std::move(operation)] = std::move(call);
    } else {
        r.early[std::string(typeName)][std::move(operation)] = std::move(call);
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = Get().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Registry& r = Get();
    auto it = r.nameByType.find(type);
    return it == r.nameByType.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    return info && info->create ? info->create() : nullptr;
}

std::vector<std::string> TypeRegistry::Lineage(std::string_view name) {
    std::vector<std::string> out;
    const TypeInfo* info = Find(name);
    while (info && out.size() < 64) {
        out.push_back(info->name);
        info = info->baseName.empty() ? nullptr : Find(info->baseName);
    }
    return out;
}

bool TypeRegistry::Invoke(Object& object, std::string_view operation) {
    const TypeInfo* info = Of(object);
    while (info) {
        auto it = info->operations.find(operation);
        if (it != info->operations.end()) {
            it->second(object);
            return true;
        }
        info = info->baseName.empty() ? nullptr : Find(info->baseName);
    }
    return false;
}

}  // namespace engine

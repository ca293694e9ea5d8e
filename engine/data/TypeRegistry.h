#pragma once
// Component and data-asset types by name: a factory, the base type's name, and named operations (for
// animation events and calls by name). Types register from static initialisers with ENGINE_REGISTER_TYPE.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct TypeInfo {
    std::string name;
    std::string baseName;                             // empty for a root type
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract types
    std::type_index type = typeid(void);
    std::map<std::string, std::function<void(Object&)>, std::less<>> operations;
};

class TypeRegistry {
public:
    template <class T>
    static void Register(std::string name, std::string baseName = {}) {
        std::function<std::unique_ptr<Object>()> create;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            create = [] { return std::unique_ptr<Object>(new T()); };
        }
        Add(TypeInfo{std::move(name), std::move(baseName), std::move(create), typeid(T), {}});
    }

    // A member function without arguments, callable by name on objects of the type and of derived types.
    template <class T>
    static void RegisterOperation(std::string_view typeName, std::string operation, void (T::*member)()) {
        AddOperation(typeName, std::move(operation), [member](Object& o) {
            if (auto* t = dynamic_cast<T*>(&o)) (t->*member)();
        });
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static const TypeInfo* Of(const Object& object) { return Find(typeid(object)); }
    // A new object of the named type, or none when the type is unknown or abstract.
    static std::unique_ptr<Object> Create(std::string_view name);
    // The type's name, then its base's, up to the root.
    static std::vector<std::string> Lineage(std::string_view name);
    // Calls the operation found first along the object's type lineage; false when none is found.
    static bool Invoke(Object& object, std::string_view operation);

private:
    static void Add(TypeInfo info);
    static void AddOperation(std::string_view typeName, std::string operation, std::function<void(Object&)> call);
};

template <class T>
struct TypeRegistration {
    TypeRegistration(const char* name, const char* baseName) { TypeRegistry::Register<T>(name, baseName); }
};

}  // namespace engine

#define ENGINE_REGISTRATION_CONCAT_INNER(a, b) a##b
#define ENGINE_REGISTRATION_CONCAT(a, b) ENGINE_REGISTRATION_CONCAT_INNER(a, b)
// ENGINE_REGISTER_TYPE(Type, "Name", "BaseName") at namespace scope in the type's .cpp ("" for no base).
#define ENGINE_REGISTER_TYPE(Type, Name, BaseName)                                                         \
    namespace {                                                                                           \
    const ::engine::TypeRegistration<Type> ENGINE_REGISTRATION_CONCAT(typeRegistration, __COUNTER__){Name, \
                                                                                                 BaseName}; \
    }

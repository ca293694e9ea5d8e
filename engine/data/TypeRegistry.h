#pragma once
// The one registry of types. Each type has one entry, keyed by its C++ type, with its base, and holds:
// - for types that documents name (ENGINE_REGISTER_TYPE): the name, the base's name and a factory;
// - named operations (for animation events and calls by name);
// - attributes: data the layers above attach to the type, one value per attribute type, which the engine
//   stores without knowing what they mean.
// A class may be registered by its C++ type alone (RegisterClass), naming its base by its C++ type.
//
// Types register from static initialisers, in any order: a base registered after its derived type is linked
// to it when it arrives. CheckBases, at start-up, raises an error naming every type whose named base has no
// entry; a walk up the bases that meets such a type stops there (BaseIsMissing says so).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameCallbacks.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

struct TypeInfo {
    std::string name;                                 // the document name; the C++ name of a class-only entry
    std::string baseName;                             // the base named by its document name; empty when none
    std::type_index baseType = typeid(void);          // the base named by its C++ type; void when none
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract and class-only types
    std::type_index type = typeid(void);
    bool named = false;  // whether documents may name the type
    std::map<std::string, std::function<void(Object&)>, std::less<>> operations;

    // The entry of the base; none for a root type, or while a named base has no entry.
    const TypeInfo* Base() const { return base; }
    bool NamesBase() const { return !baseName.empty() || baseType != typeid(void); }
    bool BaseIsMissing() const { return NamesBase() && !base; }

    // The attribute of type A attached to this type (not to its bases), or none.
    template <class A>
    const A* Attribute() const {
        auto it = attributes.find(typeid(A));
        return it == attributes.end() ? nullptr : static_cast<const A*>(it->second.get());
    }

private:
    friend class TypeRegistry;
    const TypeInfo* base = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<const void>> attributes;
};

class TypeRegistry {
public:
    // A type that documents name.
    template <class T>
    static void Register(std::string name, std::string baseName = {}) {
        std::function<std::unique_ptr<Object>()> create;
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            create = [] { return std::unique_ptr<Object>(MakeObject<T>()); };
        }
        AddNamed(typeid(T), std::move(name), std::move(baseName), std::move(create));
    }

    // A class by its C++ type alone, under its base (void: none). A class that documents also name keeps the
    // name and base given there; naming a base here too must name the same one.
    template <class T, class Base = void>
    static void RegisterClass() {
        static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>),
                      "a class registers under one of its bases");
        AddClass(typeid(T), TypeNameOf<T>(), typeid(Base));
    }

    // Attaches the attribute to the type, replacing one of the same attribute type. A type without an entry
    // gets one as a class of its own.
    template <class T, class A>
    static void SetAttribute(A value) {
        AddAttribute(typeid(T), TypeNameOf<T>(), typeid(A), std::make_shared<const A>(std::move(value)));
    }

    // A member function without arguments, callable by name on objects of the type and of derived types.
    template <class T>
    static void RegisterOperation(std::string_view typeName, std::string operation, void (T::*member)()) {
        AddOperation(typeName, std::move(operation), [member](Object& o) {
            if (auto* t = dynamic_cast<T*>(&o)) (t->*member)();
        });
    }

    // The type documents know by this name.
    static const TypeInfo* Find(std::string_view name);
    // The entry of exactly this type, named or not.
    static const TypeInfo* Find(const std::type_info& type);
    template <class T>
    static const TypeInfo* Of(const T& object) {
        return Find(typeid(object));
    }
    // A new object of the named type, or none when the type is unknown or abstract.
    static std::unique_ptr<Object> Create(std::string_view name);
    // The type's name, then its base's, up to the root.
    static std::vector<std::string> Lineage(std::string_view name);
    // Calls the operation found first along the object's type lineage; false when none is found.
    static bool Invoke(Object& object, std::string_view operation);
    // Whether the object's type or one of its bases has the operation.
    static bool HasOperation(const Object& object, std::string_view operation);

    // Raises the invalid-operation error naming each registered type whose named base has no entry, or whose
    // two registrations name different bases.
    static void CheckBases();

private:
    static void AddNamed(std::type_index type, std::string name, std::string baseName,
                         std::function<std::unique_ptr<Object>()> create);
    static void AddClass(std::type_index type, const std::string& name, std::type_index baseType);
    static void AddAttribute(std::type_index type, const std::string& name, std::type_index attribute,
                             std::shared_ptr<const void> value);
    static void AddOperation(std::string_view typeName, std::string operation, std::function<void(Object&)> call);
    static void LinkBases();
    // The operation found first along the object's type lineage, or none.
    static const std::function<void(Object&)>* FindOperation(const Object& object, std::string_view operation);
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

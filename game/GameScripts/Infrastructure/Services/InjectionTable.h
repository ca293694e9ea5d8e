#pragma once
// The injection operations of every injectable class, one level per class: the class's own Construct, or a
// public one it inherits. Construct takes pointers to service types, which the registry fills in order.
//
// A class with a private Construct lets the table see it:
//     class GameManager : public engine::Behaviour, public IGameManager {
//         INJECTION_ACCESS
//         void Construct(GameStateMachine* machine);
//     };
// and registers its level, naming its base (or void), in its .cpp:
//     REGISTER_INJECTION(GameManager, engine::Behaviour)
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

namespace injection_detail {

template <class M>
struct MemberClass;
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};

// Seen from outside the class: only a public Construct. A class template checks the access from its own
// context; a concept asked from within InjectionAccess (a friend of the class) may be granted the friend's
// access by the compiler, which would see private ones too.
// The service type of a Construct parameter: a pointer to it, or a Ref to it (a behaviour service).
template <class P>
struct InjectedService;
template <class S>
struct InjectedService<S*> {
    using type = S;
};
template <class S>
struct InjectedService<engine::Ref<S>> {
    using type = S;
};

template <class T, class = void>
struct HasPublicConstruct : std::false_type {};
template <class T>
struct HasPublicConstruct<T, std::void_t<decltype(&T::Construct)>> : std::true_type {};

}  // namespace injection_detail

class InjectionTable {
public:
    struct Level {
        std::type_index type = typeid(void);
        std::type_index base = typeid(void);
        std::string name;
        // Calls this level's Construct on the object, or is empty when the level has none.
        std::function<void(IInjectable&)> construct;
        // Whether that Construct is public, so that derived classes that declare none see it.
        bool isPublic = false;
        // Whether the object is of this class (or of a class derived from it).
        std::function<bool(const IInjectable&)> holds;
        // Class relations without an object: throwing a pointer of this class, and whether a pointer thrown by
        // another level converts to this class (that class derives from this one, or is it).
        void (*throwPointer)() = nullptr;
        bool (*catchesPointer)(void (*thrower)()) = nullptr;

        // Whether this level's class is derived from the other level's class (and is not that class).
        bool DerivesFrom(const Level& other) const {
            return type != other.type && other.catchesPointer && throwPointer && other.catchesPointer(throwPointer);
        }
    };

    static void Add(Level level);
    // The level of exactly this class, or none when the class was never registered.
    static const Level* Find(std::type_index type);
    // The level of the object's own class; for a class that registered none, the level of its nearest
    // registered base class, flagged as inherited; none when no class of the object registered one. A class
    // whose nearest registered bases are several (unrelated through their registered bases) raises the
    // invalid-operation error naming them.
    static const Level* FindNearest(const IInjectable& object, bool& inherited);
    // The level above this one for the object: its named base's level; when the named base registered none, the
    // nearest registered class of the object that this level's class derives from; none at the top.
    static const Level* Next(const Level& level, const IInjectable& object);
};

// The registry's entry under the type (defined with ServicesLocator): none for an empty entry; an unregistered
// type raises the missing-key error.
IService* ResolveService(const std::type_info& type, const std::string& typeName);

template <class Service>
Service* ResolveService() {
    IService* service = ResolveService(typeid(Service), engine::TypeNameOf<Service>());
    if (!service) return nullptr;
    auto* typed = dynamic_cast<Service*>(service);
    if (!typed) throw engine::InvalidCastException("The service under " + engine::TypeNameOf<Service>() + " has another type.");
    return typed;
}

// A service handed in by injection that the caller cannot go on without. An empty entry (a behaviour service
// that was not found beneath the locator, which its registration logs) is handed in as none; using it through
// here raises the null-reference error naming the service type, which ends the current callback, instead of
// dereferencing nothing.
template <class Service>
Service& RequireService(Service* service) {
    if (!service) {
        throw engine::NullReferenceException("The service " + engine::TypeNameOf<Service>() +
                                             " is missing: its registry entry is empty, or it was never injected.");
    }
    return *service;
}
template <class Service>
Service& RequireService(const engine::Ref<Service>& service) {
    return RequireService(service.Get());
}

struct InjectionAccess {
    template <class C, class Base>
    static void Register() {
        InjectionTable::Level level;
        level.type = typeid(C);
        level.base = typeid(Base);
        level.name = engine::TypeNameOf<C>();
        level.holds = [](const IInjectable& object) { return dynamic_cast<const C*>(&object) != nullptr; };
        level.throwPointer = [] { throw static_cast<C*>(nullptr); };
        level.catchesPointer = [](void (*thrower)()) {
            try {
                thrower();
            } catch (C*) {
                return true;
            } catch (...) {
            }
            return false;
        };
        if constexpr (requires { &C::Construct; }) {
            using Owner = typename injection_detail::MemberClass<decltype(&C::Construct)>::type;
            // A Construct inherited from a base is seen at this level only when it is public.
            if constexpr (std::is_same_v<Owner, C> || injection_detail::HasPublicConstruct<C>::value) {
                level.construct = [](IInjectable& object) {
                    if (C* c = dynamic_cast<C*>(&object)) Call(*c, &C::Construct);
                };
                level.isPublic = injection_detail::HasPublicConstruct<C>::value;
            }
        }
        InjectionTable::Add(std::move(level));
    }

private:
    template <class Owner, class C, class... Args>
    static void Call(C& object, void (Owner::*construct)(Args...)) {
        // Parameters are resolved in declaration order.
        std::tuple<std::remove_cvref_t<Args>...> arguments{
            ResolveService<typename injection_detail::InjectedService<std::remove_cvref_t<Args>>::type>()...};
        std::apply([&](auto... a) { (object.*construct)(a...); }, arguments);
    }
};

#define INJECTION_ACCESS friend struct ::InjectionAccess;

#define INJECTION_CONCAT_INNER(a, b) a##b
#define INJECTION_CONCAT(a, b) INJECTION_CONCAT_INNER(a, b)
#define REGISTER_INJECTION(Class, Base)                                                                       \
    namespace {                                                                                               \
    const bool INJECTION_CONCAT(injectionRegistered, __COUNTER__) = (InjectionAccess::Register<Class, Base>(), \
                                                                     true);                                   \
    }

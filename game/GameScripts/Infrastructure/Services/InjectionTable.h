#pragma once
// The injection operations of the injectable classes. Each class's Construct is an attribute of its type in
// the engine's type registry, and the injector walks the registry's bases: one level per class, most derived
// first. Construct takes its services in the order they are resolved, each as a pointer or as a Ref (see
// ServicesLocator.h for which services are which).
//
// A class with a private Construct lets the registration see it:
//     class GameManager : public engine::Behaviour, public IGameManager {
//         INJECTION_ACCESS
//         void Construct(engine::Ref<GameStateMachine> machine);
//     };
// and registers it in its .cpp, naming its base by its C++ type (void when the class has no registered base):
//     REGISTER_INJECTION(GameManager, void)
// A component also registered with ENGINE_REGISTER_TYPE has its base from there.
//
// Every class whose objects are injected is registered, with or without a Construct, and so is every class
// between it and a registered base: injecting an object of a class the registry does not hold raises the
// invalid-operation error naming the class, and a start-up check names each registered class whose base has
// no entry (engine::TypeRegistry::CheckBases).
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

class InjectionTable {
public:
    // The attribute of a class that declares a Construct.
    struct Level {
        std::function<void(IInjectable&)> construct;
        // Whether that Construct is public, so that derived classes that declare none see it.
        bool isPublic = false;
    };

    // The registry's entry of the object's own class.
    static const engine::TypeInfo& TypeOf(const IInjectable& object);
    // The Construct the class of this entry declares, or none.
    static const Level* LevelOf(const engine::TypeInfo& type) { return type.Attribute<Level>(); }
    // The entry above; none at the root. A base that has no entry raises the invalid-operation error.
    static const engine::TypeInfo* Next(const engine::TypeInfo& type);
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
template <class T, class = void>
struct HasPublicConstruct : std::false_type {};
template <class T>
struct HasPublicConstruct<T, std::void_t<decltype(&T::Construct)>> : std::true_type {};

// A Construct parameter: a pointer to a service the locator owns, or a Ref to a behaviour service, which may
// be destroyed while the object that keeps it lives on.
template <class P>
struct Parameter;
template <class S>
struct Parameter<S*> {
    using Service = S;
    static constexpr bool isRef = false;
};
template <class S>
struct Parameter<engine::Ref<S>> {
    using Service = S;
    static constexpr bool isRef = true;
};

[[noreturn]] void ThrowWrongHolder(const std::string& owner, const std::string& service, bool isRef);

template <class Owner, class P>
std::remove_cvref_t<P> Resolve() {
    using Param = Parameter<std::remove_cvref_t<P>>;
    auto* service = ResolveService<typename Param::Service>();
    if (service && (dynamic_cast<const engine::Object*>(service) != nullptr) != Param::isRef) {
        ThrowWrongHolder(engine::TypeNameOf<Owner>(), engine::TypeNameOf<typename Param::Service>(), Param::isRef);
    }
    return std::remove_cvref_t<P>(service);
}

}  // namespace injection_detail

struct InjectionAccess {
    template <class C, class Base>
    static void Register() {
        engine::TypeRegistry::RegisterClass<C, Base>();
        if constexpr (requires { &C::Construct; }) {
            // A class registers only the Construct it declares; the injector finds a public one it inherits.
            using Owner = typename injection_detail::MemberClass<decltype(&C::Construct)>::type;
            if constexpr (std::is_same_v<Owner, C>) {
                InjectionTable::Level level;
                level.construct = [](IInjectable& object) {
                    if (C* c = dynamic_cast<C*>(&object)) Call(*c, &C::Construct);
                };
                level.isPublic = injection_detail::HasPublicConstruct<C>::value;
                engine::TypeRegistry::SetAttribute<C>(std::move(level));
            }
        }
    }

private:
    template <class C, class... Args>
    static void Call(C& object, void (C::*construct)(Args...)) {
        // Parameters are resolved in declaration order.
        std::tuple<std::remove_cvref_t<Args>...> arguments{injection_detail::Resolve<C, Args>()...};
        std::apply([&](auto&... a) { (object.*construct)(a...); }, arguments);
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

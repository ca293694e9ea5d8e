#pragma once
// The callbacks that the engine calls on every live behaviour, not only on a change of state: the frame's
// FixedUpdate, Update and LateUpdate, and the loss or return of the application's focus. A frame pass visits
// only the behaviours whose class overrides its callback; which ones do is read from the class when it is
// compiled, at the two places that make components by type (GameObject::AddComponent and the type registry's
// factories). A behaviour made any other way counts as overriding every one of them, which costs only calls
// to empty functions.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

enum class FrameCallback : std::uint8_t { FixedUpdate, Update, LateUpdate, ApplicationFocus, Count };
constexpr int FrameCallbackCount = static_cast<int>(FrameCallback::Count);

using FrameCallbackSet = std::uint8_t;
constexpr FrameCallbackSet AllFrameCallbacks = (1u << FrameCallbackCount) - 1;
constexpr FrameCallbackSet FrameCallbackBit(FrameCallback callback) {
    return static_cast<FrameCallbackSet>(1u << static_cast<int>(callback));
}

namespace frame_callbacks_detail {
// A member that no class below Behaviour declares is still Behaviour's own, so taking its address from T gives
// a pointer to a member of Behaviour. A redeclaration, hidden overload or private override makes the expression
// fail or change type: all count as overriding.
using Step = void();
using FocusChange = void(bool);
#define ENGINE_INHERITS_CALLBACK(Member, Signature) \
    requires { requires std::is_same_v<decltype(&T::Member), Signature Behaviour::*>; }
template <class T>
constexpr FrameCallbackSet Overridden() {
    FrameCallbackSet set = 0;
    if constexpr (!ENGINE_INHERITS_CALLBACK(FixedUpdate, Step)) set |= FrameCallbackBit(FrameCallback::FixedUpdate);
    if constexpr (!ENGINE_INHERITS_CALLBACK(Update, Step)) set |= FrameCallbackBit(FrameCallback::Update);
    if constexpr (!ENGINE_INHERITS_CALLBACK(LateUpdate, Step)) set |= FrameCallbackBit(FrameCallback::LateUpdate);
    if constexpr (!ENGINE_INHERITS_CALLBACK(OnApplicationFocus, FocusChange)) {
        set |= FrameCallbackBit(FrameCallback::ApplicationFocus);
    }
    return set;
}
#undef ENGINE_INHERITS_CALLBACK
}  // namespace frame_callbacks_detail

// The frame callbacks that the class T (a Behaviour) overrides.
template <class T>
constexpr FrameCallbackSet FrameCallbacksOf() {
    return frame_callbacks_detail::Overridden<T>();
}

// Defined with Behaviour.
void SetFrameCallbacks(Behaviour& behaviour, FrameCallbackSet callbacks);

// A new object of type T; a behaviour learns which frame callbacks its class overrides.
template <class T, class... A>
std::unique_ptr<T> MakeObject(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) SetFrameCallbacks(*owned, FrameCallbacksOf<T>());
    return owned;
}

}  // namespace engine

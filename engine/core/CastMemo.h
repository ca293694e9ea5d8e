#pragma once
// For a walk that asks many objects whether each is a T: the answer depends on the object's dynamic type alone,
// and a walk meets the same few types again and again, so the memo asks dynamic_cast once per type and casts
// only the objects whose type is a T. It lives for one walk: nothing is kept between walks or threads.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T>
class CastMemo {
public:
    template <class From>
    T* Cast(From& object) {
        if constexpr (std::is_convertible_v<From*, T*>) {
            return &object;
        } else {
            const std::type_info* type = &typeid(object);
            std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 3) % Slots;
            for (std::size_t probe = 0; probe < Probes; ++probe, slot = (slot + 1) % Slots) {
                if (types[slot] == type) return isT[slot] ? dynamic_cast<T*>(&object) : nullptr;
                if (!types[slot]) {
                    T* cast = dynamic_cast<T*>(&object);
                    types[slot] = type;
                    isT[slot] = cast != nullptr;
                    return cast;
                }
            }
            // The neighbourhood is full: this type is asked about every time.
            return dynamic_cast<T*>(&object);
        }
    }

private:
    static constexpr std::size_t Slots = 128;
    static constexpr std::size_t Probes = 8;
    const std::type_info* types[Slots] = {};
    bool isT[Slots] = {};
};

}  // namespace engine

#pragma once
// What a tween is known by: an integer, a text or an object. Kinds never match each other, so the integer 7
// and an object whose instance id is 7 are different ids. An engine object is known by its instance id (never
// reused); any other object by its address.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class TweenId {
public:
    enum class Kind { None, Integer, Text, Object, Address };

    TweenId() = default;
    TweenId(int value) : kind(Kind::Integer), number(value) {}
    TweenId(std::int64_t value) : kind(Kind::Integer), number(value) {}
    TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}
    TweenId(std::string_view text) : kind(Kind::Text), text(text) {}
    TweenId(const std::string& text) : kind(Kind::Text), text(text) {}
    TweenId(std::nullptr_t) {}
    template <class T>
    TweenId(const T* object) {
        if (!object) return;
        const engine::Object* engineObject = nullptr;
        const void* address = object;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engineObject = object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            // The most derived object, so that the same object seen through different bases is one id.
            engineObject = dynamic_cast<const engine::Object*>(object);
            address = dynamic_cast<const void*>(object);
        }
        if (engineObject) {
            kind = Kind::Object;
            number = engineObject->GetInstanceID();
        } else {
            kind = Kind::Address;
            number = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(address));
        }
    }

    Kind GetKind() const { return kind; }
    bool IsSet() const { return kind != Kind::None; }
    std::string ToString() const;

    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.kind == b.kind && a.number == b.number && a.text == b.text;
    }
    std::size_t Hash() const {
        const std::size_t value =
            kind == Kind::Text ? std::hash<std::string>{}(text) : std::hash<std::int64_t>{}(number);
        return value * 31 + static_cast<std::size_t>(kind);
    }

private:
    Kind kind = Kind::None;
    std::int64_t number = 0;
    std::string text;
};

}  // namespace engine

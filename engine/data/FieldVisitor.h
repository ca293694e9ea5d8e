#pragma once
// One visitor lists the designer-set fields of a component, a data asset or a saved record. The same listing
// writes documents, reads them (strict for scenes, templates and configs; lenient for saved values) and clones.
//
// A type takes part by declaring `void VisitFields(engine::FieldVisitor& v)` that calls engine::Field for each
// field (a derived class calls its base's VisitFields first), or, to be stored as one plain value, by declaring
// `void VisitAsValue(engine::FieldVisitor& v, std::string_view name)`.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Object;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;
struct Rect;

// A reference field to an object or component, type-erased so that visitors need no template.
class ObjectRefSlot {
public:
    virtual ~ObjectRefSlot() = default;
    virtual Object* Get() const = 0;
    // False when the object is not of the field's type; the field is then left empty.
    virtual bool Set(Object* target) = 0;
    virtual const char* TargetTypeName() const = 0;
};

// A reference field to an asset of the catalogue, by GUID.
class AssetRefSlot {
public:
    virtual ~AssetRefSlot() = default;
    virtual const std::string& Guid() const = 0;
    // The loaded asset, when the field holds one (documents resolve asset references at load).
    virtual Object* Asset() const = 0;
    virtual bool Set(const std::string& guid, Object* asset) = 0;
    virtual const char* TargetTypeName() const = 0;
};

// Which integer values an enumeration accepts when read. Every enumeration read through Field declares one
// next to its own declaration, as a specialisation with `static bool IsValid(std::int64_t)`: a damaged stored
// value then takes the field's default (with a warning, or an error in a strict document) instead of becoming
// a value the enumeration does not have.
template <class E>
struct EnumTraits;

// The rule of an enumeration whose values run from First to Last without gaps:
// `template <> struct EnumTraits<E> : EnumRange<0, 3> {};`.
template <std::int64_t First, std::int64_t Last>
struct EnumRange {
    static bool IsValid(std::int64_t v) { return v >= First && v <= Last; }
};

template <class E>
concept HasEnumTraits = requires(std::int64_t raw) {
    { EnumTraits<E>::IsValid(raw) } -> std::convertible_to<bool>;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual bool IsReading() const = 0;

    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, std::int32_t& v) = 0;
    virtual void Value(std::string_view name, std::int64_t& v) = 0;
    virtual void Value(std::string_view name, std::uint64_t& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, double& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vector2& v) = 0;
    virtual void Value(std::string_view name, Vector3& v) = 0;
    virtual void Value(std::string_view name, Vector4& v) = 0;
    virtual void Value(std::string_view name, Quaternion& v) = 0;
    virtual void Value(std::string_view name, Color& v) = 0;
    virtual void Value(std::string_view name, Color32& v) = 0;
    virtual void Value(std::string_view name, Rect& v) = 0;

    virtual void Reference(std::string_view name, ObjectRefSlot& slot) = 0;
    virtual void AssetReference(std::string_view name, AssetRefSlot& slot) = 0;

    // A nested record. Returns false when a reader has nothing stored under the name: the record is skipped
    // and keeps its values. Every true is matched by EndRecord.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // A list: a writer is given the current size and returns it; a reader returns the stored size, or the
    // given one when nothing is stored. Elements are then visited with empty names. Matched by EndList.
    virtual std::size_t BeginList(std::string_view name, std::size_t size) = 0;
    virtual void EndList() = 0;

    // A value that was read but cannot be taken (out of range, not an enumeration value). A strict reader
    // raises DocumentException naming the document, object and field; a lenient one warns and keeps the default.
    virtual void Invalid(std::string_view name, std::string_view problem) = 0;

    // After a field or a list element was visited: true when a reader found something stored there that it
    // could not take (the wrong kind of value, out of range, a record that is not one), problems inside a
    // nested record aside. Lists use it to leave such an element out rather than keep a made-up default.
    virtual bool LastValueUnread() const { return false; }
};

// Visits each element of a list that BeginList sized; a reader then drops the elements it could not read.
template <class List, class Visit>
void VisitElements(FieldVisitor& v, List& list, Visit&& visit) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        visit(list[i]);
        if (v.IsReading() && v.LastValueUnread()) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

template <class T>
concept HasVisitFields = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };

template <class T>
concept HasVisitAsValue = requires(T& t, FieldVisitor& v, std::string_view n) { t.VisitAsValue(v, n); };

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class I>
void NarrowInteger(FieldVisitor& v, std::string_view name, I& value) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t wide = value;
        v.Value(name, wide);
        if (wide < std::numeric_limits<I>::min() || wide > std::numeric_limits<I>::max()) {
            v.Invalid(name, "integer out of range");
            return;
        }
        value = static_cast<I>(wide);
    } else {
        std::uint64_t wide = value;
        v.Value(name, wide);
        if (wide > std::numeric_limits<I>::max()) {
            v.Invalid(name, "integer out of range");
            return;
        }
        value = static_cast<I>(wide);
    }
}

}  // namespace detail

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value) {
    if constexpr (HasVisitAsValue<T>) {
        value.VisitAsValue(v, name);
    } else if constexpr (HasVisitFields<T>) {
        if (v.BeginRecord(name)) {
            value.VisitFields(v);
            v.EndRecord();
        }
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumTraits<T>, "an enumeration read through Field needs an engine::EnumTraits specialisation");
        std::int64_t raw = static_cast<std::int64_t>(value);
        v.Value(name, raw);
        if (v.IsReading()) {
            if (!EnumTraits<T>::IsValid(raw)) {
                v.Invalid(name, "not a value of the enumeration");
                return;
            }
            value = static_cast<T>(raw);
        }
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                         std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        v.Value(name, value);
    } else if constexpr (std::is_integral_v<T>) {
        detail::NarrowInteger(v, name, value);
    } else if constexpr (detail::IsVector<T>::value) {
        std::size_t n = v.BeginList(name, value.size());
        if (v.IsReading()) value.resize(n);
        VisitElements(v, value, [&v](auto& element) { Field(v, {}, element); });
        v.EndList();
    } else if constexpr (detail::IsMap<T>::value) {
        // Stored as a list of {Key, Value} records, so that any key type can be written.
        std::size_t n = v.BeginList(name, value.size());
        if (v.IsReading()) {
            T read;
            bool anyEntry = false;
            for (std::size_t i = 0; i < n; ++i) {
                typename T::key_type key{};
                typename T::mapped_type mapped{};
                // An entry that is not stored (or not a record) adds nothing.
                if (!v.BeginRecord({})) continue;
                anyEntry = true;
                Field(v, "Key", key);
                // An unreadable key would file the value under a made-up one: the entry is left out.
                bool keyRead = !v.LastValueUnread();
                Field(v, "Value", mapped);
                v.EndRecord();
                if (keyRead) read.insert_or_assign(std::move(key), std::move(mapped));
            }
            // A reader visits the old number of absent entries when the map itself is absent: keep it then.
            if (anyEntry || n == 0) value = std::move(read);
        } else {
            for (auto& [key, mapped] : value) {
                if (v.BeginRecord({})) {
                    auto k = key;
                    Field(v, "Key", k);
                    Field(v, "Value", mapped);
                    v.EndRecord();
                }
            }
        }
        v.EndList();
    } else {
        // Math types and anything else the visitor takes directly.
        v.Value(name, value);
    }
}

}  // namespace engine

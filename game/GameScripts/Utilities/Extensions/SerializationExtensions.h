#pragma once
// Objects to bytes and values to JSON text, both through the fields their visitor lists.
//
// The byte form holds the registered type's name and then its fields, so only types known to the type
// registry (components and data assets) can be read back; there is no general reader of any object. References
// to scene objects are not kept (they read back as none); asset references keep their GUID.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/events/Exceptions.h"

class SerializationExtensions {
public:
    // An object of an unregistered type is an ArgumentException.
    static std::vector<std::uint8_t> ObjectToByteArray(engine::Object& object);
    // Bytes that name no registered type, or that do not match the type's fields, are a FormatException.
    static std::unique_ptr<engine::Object> ByteArrayToObject(std::span<const std::uint8_t> bytes);

    template <class T>
    static std::string ToJson(T& value) {
        return engine::ToJson(value).dump();
    }
    // Fields that are missing keep their defaults; values of the wrong kind are warned about and skipped. Text
    // that is not JSON is a FormatException; "null" gives the default value.
    template <class T>
    static T FromJson(std::string_view text) {
        T value{};
        nlohmann::json json = Parse(text);
        if (json.is_null()) return value;
        engine::JsonReadContext context;
        context.document = "JSON text";
        context.strict = false;
        engine::FromJson(json, value, context);
        return value;
    }
    // The default, without parsing, for an empty text; the default also when the text holds no object.
    template <class T>
    static T FromJson(std::string_view text, T defaultValue) {
        if (text.empty() || Parse(text).is_null()) return defaultValue;
        return FromJson<T>(text);
    }

private:
    static nlohmann::json Parse(std::string_view text);
};

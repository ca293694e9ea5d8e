/*
 * Turns an object into a tagged byte record and back, and guards JSON parsing for the header's
 * templates. Writing and reading both run the object's own VisitFields, so the two sides agree on
 * field order without a separate schema. Parse turns the JSON library's parse error into the
 * engine's FormatException, so callers handle one exception type.
 */
#include "game/GameScripts/Utilities/Extensions/SerializationExtensions.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Utilities/BinaryFieldReader.h"
#include "game/GameScripts/Utilities/BinaryFieldWriter.h"

std::vector<std::uint8_t> SerializationExtensions::ObjectToByteArray(engine::Object& object) {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(object);
    if (!type) {
        throw engine::ArgumentException(fmt::format(
            "SerializationExtensions::ObjectToByteArray: '{}' is not of a registered type", object.Name()));
    }
    std::vector<std::uint8_t> bytes;
    BinaryFieldWriter writer(bytes);
    writer.WriteTag(BinaryFieldWriter::Tag::Record);
    writer.WriteString(type->name);
    // The name goes before the fields because the reader needs it to create the object whose
    // VisitFields then consumes them.
    object.VisitFields(writer);
    writer.WriteTag(BinaryFieldWriter::Tag::RecordEnd);
    return bytes;
}

std::unique_ptr<engine::Object> SerializationExtensions::ByteArrayToObject(std::span<const std::uint8_t> bytes) {
    BinaryFieldReader reader(bytes);
    reader.ExpectTag(BinaryFieldWriter::Tag::Record, "type");
    std::string typeName = reader.ReadString("type");
    std::unique_ptr<engine::Object> object = engine::TypeRegistry::Create(typeName);
    if (!object) {
        throw engine::FormatException(fmt::format(
            "SerializationExtensions::ByteArrayToObject: '{}' names no registered type that can be created", typeName));
    }
    object->VisitFields(reader);
    reader.ExpectTag(BinaryFieldWriter::Tag::RecordEnd, "end of object");
    // The span must hold exactly one record, so bytes left after the end tag are refused rather
    // than ignored.
    if (!reader.AtEnd()) {
        throw engine::FormatException(
            fmt::format("SerializationExtensions::ByteArrayToObject: data follows the end of the {}", typeName));
    }
    return object;
}

nlohmann::json SerializationExtensions::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw engine::FormatException(fmt::format("SerializationExtensions: the text is not JSON: {}", e.what()));
    }
}

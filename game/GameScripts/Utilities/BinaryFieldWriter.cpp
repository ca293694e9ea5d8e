/*
 * Encodes visited fields by appending to a byte vector that the caller owns. A value becomes one
 * tag byte followed by its payload, and lists and records are closed by an end tag. Field names
 * are not stored, so the order of the calls is the only thing that tells fields apart. Changing a
 * payload here means changing the matching read in BinaryFieldReader.
 */
#include "game/GameScripts/Utilities/BinaryFieldWriter.h"

#include <cstring>

#include "engine/events/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Copies the object's own bytes, so the format has the machine's byte order and T's exact size. On
// a little-endian machine the int32 5 becomes tag 2 and then 5, 0, 0, 0.
template <class T>
void BinaryFieldWriter::WriteRaw(const T& value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// The length is always 64 bits wide, whatever size_t is, and it comes first, so the text may
// contain zero bytes. "ab" takes 8 + 2 = 10 bytes, 11 with its tag.
void BinaryFieldWriter::WriteString(const std::string& text) {
    WriteRaw<std::uint64_t>(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// No count is stored, because the tag alone tells the reader how many floats follow: a Vector3
// takes 1 + 3 * 4 = 13 bytes.
void BinaryFieldWriter::WriteFloats(Tag tag, std::initializer_list<float> components) {
    WriteTag(tag);
    for (float c : components) WriteRaw(c);
}

void BinaryFieldWriter::Value(std::string_view, bool& v) {
    WriteTag(Tag::Bool);
    bytes.push_back(v ? 1 : 0);
}
void BinaryFieldWriter::Value(std::string_view, std::int32_t& v) {
    WriteTag(Tag::Int32);
    WriteRaw(v);
}
void BinaryFieldWriter::Value(std::string_view, std::int64_t& v) {
    WriteTag(Tag::Int64);
    WriteRaw(v);
}
void BinaryFieldWriter::Value(std::string_view, std::uint64_t& v) {
    WriteTag(Tag::UInt64);
    WriteRaw(v);
}
void BinaryFieldWriter::Value(std::string_view, float& v) {
    WriteTag(Tag::Float);
    WriteRaw(v);
}
void BinaryFieldWriter::Value(std::string_view, double& v) {
    WriteTag(Tag::Double);
    WriteRaw(v);
}
void BinaryFieldWriter::Value(std::string_view, std::string& v) {
    WriteTag(Tag::String);
    WriteString(v);
}
void BinaryFieldWriter::Value(std::string_view, engine::Vector2& v) { WriteFloats(Tag::Vector2, {v.x, v.y}); }
void BinaryFieldWriter::Value(std::string_view, engine::Vector3& v) { WriteFloats(Tag::Vector3, {v.x, v.y, v.z}); }
void BinaryFieldWriter::Value(std::string_view, engine::Vector4& v) {
    WriteFloats(Tag::Vector4, {v.x, v.y, v.z, v.w});
}
void BinaryFieldWriter::Value(std::string_view, engine::Quaternion& v) {
    WriteFloats(Tag::Quaternion, {v.x, v.y, v.z, v.w});
}
void BinaryFieldWriter::Value(std::string_view, engine::Color& v) { WriteFloats(Tag::Color, {v.r, v.g, v.b, v.a}); }
void BinaryFieldWriter::Value(std::string_view, engine::Color32& v) {
    WriteTag(Tag::Color32);
    bytes.insert(bytes.end(), {v.r, v.g, v.b, v.a});
}
void BinaryFieldWriter::Value(std::string_view, engine::Rect& v) {
    WriteFloats(Tag::Rect, {v.x, v.y, v.width, v.height});
}

// The slot is not looked at. The tag is still written so that the reader stays in step with the
// fields that follow.
void BinaryFieldWriter::Reference(std::string_view, engine::ObjectRefSlot&) { WriteTag(Tag::Reference); }

void BinaryFieldWriter::AssetReference(std::string_view, engine::AssetRefSlot& slot) {
    WriteTag(Tag::AssetReference);
    WriteString(slot.Guid());
}

bool BinaryFieldWriter::BeginRecord(std::string_view) {
    WriteTag(Tag::Record);
    return true;
}
void BinaryFieldWriter::EndRecord() { WriteTag(Tag::RecordEnd); }

// The count goes ahead of the elements, so the reader knows it before it reads the first one.
std::size_t BinaryFieldWriter::BeginList(std::string_view, std::size_t size) {
    WriteTag(Tag::List);
    WriteRaw<std::uint64_t>(size);
    return size;
}
// The count already fixes where the list ends; this tag lets the reader notice elements that took
// more or fewer bytes than it expected.
void BinaryFieldWriter::EndList() { WriteTag(Tag::ListEnd); }

void BinaryFieldWriter::Invalid(std::string_view name, std::string_view problem) {
    throw engine::InvalidOperationException("BinaryFieldWriter: field '" + std::string(name) + "': " +
                                            std::string(problem));
}

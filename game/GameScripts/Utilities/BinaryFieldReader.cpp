/*
 * Decodes tagged fields from a byte span, moving one cursor forward through it. A Value call first
 * consumes and checks the tag, then reads the payload through ReadRaw, ReadFloats or ReadString,
 * which advance the cursor by what they took. Lengths and counts are compared with the bytes that
 * remain before they are used. Problems end in Fail, which throws, so a field is assigned only
 * after its own bytes were read, while fields read earlier keep their new values.
 */
#include "game/GameScripts/Utilities/BinaryFieldReader.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/events/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// The reported byte is where the cursor stands, not where the field began: a wrong tag at byte 0
// is reported at byte 1, because ExpectTag has already consumed it.
void BinaryFieldReader::Fail(std::string_view name, std::string_view problem) const {
    throw engine::FormatException(
        fmt::format("Binary object data, field '{}' at byte {}: {}", name.empty() ? "(element)" : name, position, problem));
}

template <class T>
T BinaryFieldReader::ReadRaw(std::string_view name) {
    // The cursor never passes the end, so this unsigned subtraction cannot wrap. With 10 bytes and
    // the cursor at 8, a four-byte read fails because only 2 remain.
    if (bytes.size() - position < sizeof(T)) Fail(name, "the data ends early");
    T value;
    // Values follow one another without padding, so they may be unaligned; memcpy copes with that
    // where a pointer cast would not. The bytes are taken in the machine's own order, as WriteRaw
    // left them.
    std::memcpy(&value, bytes.data() + position, sizeof(T));
    position += sizeof(T);
    return value;
}

void BinaryFieldReader::ExpectTag(Tag tag, std::string_view name) {
    auto found = ReadRaw<std::uint8_t>(name);
    if (found != static_cast<std::uint8_t>(tag)) {
        Fail(name, fmt::format("expected a value of kind {} but found kind {}", static_cast<int>(tag), found));
    }
}

std::string BinaryFieldReader::ReadString(std::string_view name) {
    auto length = ReadRaw<std::uint64_t>(name);
    // Checked before the string is built, so a damaged length neither causes a huge allocation nor
    // moves the cursor past the end.
    if (length > bytes.size() - position) Fail(name, "the data ends early");
    std::string text(reinterpret_cast<const char*>(bytes.data() + position), static_cast<std::size_t>(length));
    position += static_cast<std::size_t>(length);
    return text;
}

// The array's size sets how many floats are read, so the array a caller declares must match the
// number of components the writer put behind that tag.
template <std::size_t N>
void BinaryFieldReader::ReadFloats(Tag tag, std::string_view name, float (&out)[N]) {
    ExpectTag(tag, name);
    for (float& c : out) c = ReadRaw<float>(name);
}

void BinaryFieldReader::Value(std::string_view name, bool& v) {
    ExpectTag(Tag::Bool, name);
    // Any byte other than zero reads as true, though the writer produces only 0 and 1.
    v = ReadRaw<std::uint8_t>(name) != 0;
}
void BinaryFieldReader::Value(std::string_view name, std::int32_t& v) {
    ExpectTag(Tag::Int32, name);
    v = ReadRaw<std::int32_t>(name);
}
void BinaryFieldReader::Value(std::string_view name, std::int64_t& v) {
    ExpectTag(Tag::Int64, name);
    v = ReadRaw<std::int64_t>(name);
}
void BinaryFieldReader::Value(std::string_view name, std::uint64_t& v) {
    ExpectTag(Tag::UInt64, name);
    v = ReadRaw<std::uint64_t>(name);
}
void BinaryFieldReader::Value(std::string_view name, float& v) {
    ExpectTag(Tag::Float, name);
    v = ReadRaw<float>(name);
}
void BinaryFieldReader::Value(std::string_view name, double& v) {
    ExpectTag(Tag::Double, name);
    v = ReadRaw<double>(name);
}
void BinaryFieldReader::Value(std::string_view name, std::string& v) {
    ExpectTag(Tag::String, name);
    v = ReadString(name);
}
void BinaryFieldReader::Value(std::string_view name, engine::Vector2& v) {
    float c[2];
    ReadFloats(Tag::Vector2, name, c);
    v = {c[0], c[1]};
}
void BinaryFieldReader::Value(std::string_view name, engine::Vector3& v) {
    float c[3];
    ReadFloats(Tag::Vector3, name, c);
    v = {c[0], c[1], c[2]};
}
void BinaryFieldReader::Value(std::string_view name, engine::Vector4& v) {
    float c[4];
    ReadFloats(Tag::Vector4, name, c);
    v = {c[0], c[1], c[2], c[3]};
}
void BinaryFieldReader::Value(std::string_view name, engine::Quaternion& v) {
    float c[4];
    ReadFloats(Tag::Quaternion, name, c);
    v = {c[0], c[1], c[2], c[3]};
}
void BinaryFieldReader::Value(std::string_view name, engine::Color& v) {
    float c[4];
    ReadFloats(Tag::Color, name, c);
    v = {c[0], c[1], c[2], c[3]};
}
void BinaryFieldReader::Value(std::string_view name, engine::Color32& v) {
    ExpectTag(Tag::Color32, name);
    // The channels are single bytes in the order r, g, b, a, which must stay the order the writer
    // inserts them in.
    v.r = ReadRaw<std::uint8_t>(name);
    v.g = ReadRaw<std::uint8_t>(name);
    v.b = ReadRaw<std::uint8_t>(name);
    v.a = ReadRaw<std::uint8_t>(name);
}
void BinaryFieldReader::Value(std::string_view name, engine::Rect& v) {
    float c[4];
    ReadFloats(Tag::Rect, name, c);
    v = {c[0], c[1], c[2], c[3]};
}

// The writer puts down nothing but the tag, so there is no payload to skip. Setting null clears
// whatever the slot held before.
void BinaryFieldReader::Reference(std::string_view name, engine::ObjectRefSlot& slot) {
    ExpectTag(Tag::Reference, name);
    slot.Set(nullptr);
}

void BinaryFieldReader::AssetReference(std::string_view name, engine::AssetRefSlot& slot) {
    ExpectTag(Tag::AssetReference, name);
    // The GUID only: the asset itself is the catalogue's to load.
    slot.Set(ReadString(name), nullptr);
}

// Does not return false: a record that is not there shows up as a wrong tag and throws.
bool BinaryFieldReader::BeginRecord(std::string_view name) {
    ExpectTag(Tag::Record, name);
    return true;
}
void BinaryFieldReader::EndRecord() { ExpectTag(Tag::RecordEnd, "end of record"); }

// The size passed in is ignored while reading; the stored count is what comes back.
std::size_t BinaryFieldReader::BeginList(std::string_view name, std::size_t) {
    ExpectTag(Tag::List, name);
    auto size = ReadRaw<std::uint64_t>(name);
    // Every element takes at least its tag's byte: a larger count is damage, not a list to allocate.
    if (size > bytes.size() - position) Fail(name, "the list is longer than the data");
    return static_cast<std::size_t>(size);
}
void BinaryFieldReader::EndList() { ExpectTag(Tag::ListEnd, "end of list"); }

void BinaryFieldReader::Invalid(std::string_view name, std::string_view problem) { Fail(name, problem); }

/*
 * Decodes a byte stream with a single cursor that only moves forward. A visitor call checks the
 * tag and then takes the payload, so the calls must come with the same types and in the same order
 * as in writing. A failed check throws and does not rewind the cursor. Some pieces are public so
 * that a caller can read data outside the visited fields and test for leftover bytes at the end.
 */
#pragma once
// Reads back what BinaryFieldWriter wrote, visiting the fields in the same order. Data that is cut short or of
// another kind than the field (a different type, another version of it) is a FormatException naming the field.
#include <cstdint>
#include <span>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Utilities/BinaryFieldWriter.h"

class BinaryFieldReader : public engine::FieldVisitor {
public:
    using Tag = BinaryFieldWriter::Tag;

    // Only a view is kept, so the bytes must stay alive and in place as long as the reader is
    // used.
    explicit BinaryFieldReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    bool IsReading() const override { return true; }
    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, std::int32_t& v) override;
    void Value(std::string_view name, std::int64_t& v) override;
    void Value(std::string_view name, std::uint64_t& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, double& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, engine::Vector2& v) override;
    void Value(std::string_view name, engine::Vector3& v) override;
    void Value(std::string_view name, engine::Vector4& v) override;
    void Value(std::string_view name, engine::Quaternion& v) override;
    void Value(std::string_view name, engine::Color& v) override;
    void Value(std::string_view name, engine::Color32& v) override;
    void Value(std::string_view name, engine::Rect& v) override;
    void Reference(std::string_view name, engine::ObjectRefSlot& slot) override;
    void AssetReference(std::string_view name, engine::AssetRefSlot& slot) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    std::size_t BeginList(std::string_view name, std::size_t size) override;
    void EndList() override;
    void Invalid(std::string_view name, std::string_view problem) override;

    // Consumes the tag byte even when it does not match.
    void ExpectTag(Tag tag, std::string_view name);
    // Reads a length and the characters, with no tag of its own: a tagged string needs ExpectTag
    // first.
    std::string ReadString(std::string_view name);
    bool AtEnd() const { return position == bytes.size(); }

private:
    template <class T>
    T ReadRaw(std::string_view name);
    template <std::size_t N>
    void ReadFloats(Tag tag, std::string_view name, float (&out)[N]);
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    std::span<const std::uint8_t> bytes;
    // Index of the next unread byte, at most bytes.size(); the length checks subtract it and rely
    // on that.
    std::size_t position = 0;
};

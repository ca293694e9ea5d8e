#pragma once
// Writes the fields a FieldVisitor lists as a compact byte stream, in visiting order, each value behind a tag of
// its kind so that BinaryFieldReader can tell data of another type from its own. References to scene objects
// cannot outlive their document and are written as none; asset references keep their GUID.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"

class BinaryFieldWriter : public engine::FieldVisitor {
public:
    enum class Tag : std::uint8_t {
        Bool = 1, Int32, Int64, UInt64, Float, Double, String, Vector2, Vector3, Vector4, Quaternion, Color,
        Color32, Rect, Reference, AssetReference, Record, RecordEnd, List, ListEnd,
    };

    explicit BinaryFieldWriter(std::vector<std::uint8_t>& bytes) : bytes(bytes) {}

    bool IsReading() const override { return false; }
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

    // Raw pieces, for the serializer's own header.
    void WriteTag(Tag tag) { bytes.push_back(static_cast<std::uint8_t>(tag)); }
    void WriteString(const std::string& text);

private:
    template <class T>
    void WriteRaw(const T& value);
    void WriteFloats(Tag tag, std::initializer_list<float> components);

    std::vector<std::uint8_t>& bytes;
};

#pragma once
// Reads the fields a FieldVisitor lists from a JSON value written by JsonWriter.
//
// Strict (scenes, templates, configs): a value of the wrong JSON type, a value out of range, a field no Field
// call asked for, or a reference that cannot be resolved raises DocumentException naming the document, the
// object and the field path. Lenient (saved values): the same problems log a warning and the field keeps the
// value it had (an element of a list is left out instead); unknown fields are ignored. A field that is absent
// keeps its value in both modes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonReadContext.h"

namespace engine {

class JsonReader : public FieldVisitor {
public:
    // Both are kept by reference and must outlive the reader; the context's object path may change meanwhile.
    JsonReader(const nlohmann::json& root, JsonReadContext& context);

    bool IsReading() const override { return true; }

    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, std::int32_t& v) override;
    void Value(std::string_view name, std::int64_t& v) override;
    void Value(std::string_view name, std::uint64_t& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, double& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Vector4& v) override;
    void Value(std::string_view name, Quaternion& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Color32& v) override;
    void Value(std::string_view name, Rect& v) override;

    void Reference(std::string_view name, ObjectRefSlot& slot) override;
    void AssetReference(std::string_view name, AssetRefSlot& slot) override;

    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    std::size_t BeginList(std::string_view name, std::size_t size) override;
    void EndList() override;

    void Invalid(std::string_view name, std::string_view problem) override;
    bool LastValueUnread() const override { return frames.back().lastUnread; }

    // A key of the root object that the caller consumed itself (a type name, a child list), so that the
    // strict check for unknown fields leaves it alone.
    void MarkRead(std::string_view key);
    // Called after the fields of the root object were visited: a strict reader reports the keys nobody read.
    void Finish();

    const JsonReadContext& Context() const { return context; }

private:
    struct Frame {
        Frame(const nlohmann::json* node, std::string name, bool list = false)
            : node(node), name(std::move(name)), list(list) {}
        // Null when nothing usable is stored: every field inside keeps its value.
        const nlohmann::json* node;
        std::string name;
        bool list = false;
        // The element of a list that the last lookup took.
        std::size_t nextIndex = 0;
        // Keys of an object that were asked for, collected only by a strict reader.
        std::vector<std::string_view> read;
        // The value looked up last in this frame was there but could not be taken.
        bool lastUnread = false;
    };

    // The stored value for a field, or null when it is absent.
    const nlohmann::json* Find(std::string_view name);
    void CheckUnknownFields(const Frame& frame);
    // Raises in strict mode; otherwise warns and returns, and the caller keeps the field's value.
    void Problem(std::string_view name, std::string_view problem);
    void WrongType(std::string_view name, std::string_view expected, const nlohmann::json& found);
    std::string Location(std::string_view name) const;
    std::string PathOf(std::string_view name) const;

    // The components of a math type, stored as an array of N numbers; false when absent or unusable.
    template <std::size_t N>
    bool ReadFloats(std::string_view name, float (&out)[N]);
    bool ToFloat(std::string_view name, double wide, float& out);

    const nlohmann::json& root;
    JsonReadContext& context;
    std::vector<Frame> frames;
    // The root was read as one value (a top-level record, list or scalar) rather than as a set of fields.
    bool rootTakenWhole = false;
    bool rootTypeReported = false;
};

// Reads a whole value (a record, a list or a scalar) stored as ToJson writes it.
template <class T>
void FromJson(const nlohmann::json& json, T& value, JsonReadContext& context) {
    JsonReader reader(json, context);
    Field(reader, {}, value);
    reader.Finish();
}

}  // namespace engine

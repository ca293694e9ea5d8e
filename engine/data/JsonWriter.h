#pragma once
// Writes the fields a FieldVisitor lists into a JSON value: scalars as JSON scalars, math types as arrays of
// their components, records as objects, lists (and maps, which Field lists as {Key, Value} records) as arrays.
// A field with an empty name at the top level is the root value itself, so a top-level record is the root
// object and a top-level list the root array.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.h"

namespace engine {

class JsonWriter : public FieldVisitor {
public:
    // Turns an object into its document-local id; 0 means it has none in this document.
    using LocalIdFunction = std::function<std::int64_t(Object*)>;

    explicit JsonWriter(nlohmann::json& root, LocalIdFunction localId = {});

    bool IsReading() const override { return false; }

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

    // Field paths of references to objects that have no local id here; they were written as null. Whether
    // that is an error is the caller's decision (a clone of a subtree may point outside it on purpose).
    const std::vector<std::string>& UnresolvedReferences() const { return unresolved; }

private:
    struct Frame {
        nlohmann::json* node;
        std::string name;
    };

    nlohmann::json& Slot(std::string_view name);
    std::string PathOf(std::string_view name) const;
    void Floats(std::string_view name, std::initializer_list<float> components);

    nlohmann::json& root;
    LocalIdFunction localId;
    std::vector<Frame> frames;
    std::vector<std::string> unresolved;
};

// The JSON of a whole value: a record, a list or a scalar.
template <class T>
nlohmann::json ToJson(T& value) {
    nlohmann::json root;
    JsonWriter writer(root);
    Field(writer, {}, value);
    return root;
}

}  // namespace engine

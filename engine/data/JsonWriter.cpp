/*
 * Turns a walk over named fields into a nested JSON value owned by the caller. A stack of frames
 * points at the containers still open, and Slot picks the place for the next value in the
 * innermost one. BeginRecord and BeginList push a frame and need their matching End call, or later
 * fields land in the wrong container.
 */
#include "engine/data/JsonWriter.h"

#include <cmath>

#include "engine/data/FieldPath.h"
#include "engine/events/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Frame 0 points at the caller's root and is never popped, so the root must outlive the writer.
JsonWriter::JsonWriter(nlohmann::json& root, LocalIdFunction localId) : root(root), localId(std::move(localId)) {
    frames.push_back({&root, {}});
}

// In an array the name is ignored and a null placeholder is appended, so a second call for the
// same field would add a second element. The reference holds only until that array grows again.
nlohmann::json& JsonWriter::Slot(std::string_view name) {
    nlohmann::json& top = *frames.back().node;
    if (top.is_array()) {
        top.push_back(nullptr);
        return top.back();
    }
    if (name.empty() && frames.size() == 1) return root;
    if (!top.is_object()) top = nlohmann::json::object();
    return top[std::string(name)];
}

// Inside an array the index is that of the element appended last, so call this after Slot: with
// three elements in a list "items", the path goes through "items" and index 2.
std::string JsonWriter::PathOf(std::string_view name) const {
    FieldPath path;
    auto append = [&path](const nlohmann::json& parent, std::string_view segment) {
        if (parent.is_array()) {
            path.Index(parent.size() - 1);
        } else {
            path.Field(segment);
        }
    };
    for (std::size_t i = 1; i < frames.size(); ++i) append(*frames[i - 1].node, frames[i].name);
    append(*frames.back().node, name);
    return path.Text();
}

void JsonWriter::Value(std::string_view name, bool& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, std::int32_t& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, std::int64_t& v) { Slot(name) = v; }
void JsonWriter::Value(std::string_view name, std::uint64_t& v) { Slot(name) = v; }

// The double overload deals with infinities and NaN. 0.1f is stored as 0.10000000149011612, which
// narrows back to the same float.
void JsonWriter::Value(std::string_view name, float& v) {
    double wide = v;
    Value(name, wide);
}

void JsonWriter::Value(std::string_view name, double& v) {
    nlohmann::json& slot = Slot(name);
    if (std::isfinite(v)) {
        // Every float and double is exact as a double, and the text is the shortest that reads back the same.
        slot = v;
        return;
    }
    // JSON has no infinities or NaN; null reads back as a problem instead of as a wrong number.
    slot = nullptr;
    Log::Warning("field \"{}\": {} cannot be stored in JSON, written as null", PathOf(name), v);
}

void JsonWriter::Value(std::string_view name, std::string& v) { Slot(name) = v; }

void JsonWriter::Floats(std::string_view name, std::initializer_list<float> components) {
    nlohmann::json& slot = Slot(name);
    slot = nlohmann::json::array();
    for (float c : components) {
        // One bad component makes the whole field null: {1, NaN, 3} gives null, not [1, null, 3].
        // Without the return, push_back would turn the null into an array again.
        if (!std::isfinite(c)) {
            slot = nullptr;
            Log::Warning("field \"{}\": a component {} cannot be stored in JSON, written as null", PathOf(name), c);
            return;
        }
        slot.push_back(static_cast<double>(c));
    }
}

void JsonWriter::Value(std::string_view name, Vector2& v) { Floats(name, {v.x, v.y}); }
void JsonWriter::Value(std::string_view name, Vector3& v) { Floats(name, {v.x, v.y, v.z}); }
void JsonWriter::Value(std::string_view name, Vector4& v) { Floats(name, {v.x, v.y, v.z, v.w}); }
void JsonWriter::Value(std::string_view name, Quaternion& v) { Floats(name, {v.x, v.y, v.z, v.w}); }
void JsonWriter::Value(std::string_view name, Color& v) { Floats(name, {v.r, v.g, v.b, v.a}); }
void JsonWriter::Value(std::string_view name, Rect& v) { Floats(name, {v.x, v.y, v.width, v.height}); }

void JsonWriter::Value(std::string_view name, Color32& v) {
    Slot(name) = nlohmann::json::array({v.r, v.g, v.b, v.a});
}

void JsonWriter::Reference(std::string_view name, ObjectRefSlot& slot) {
    nlohmann::json& out = Slot(name);
    Object* target = slot.Get();
    if (target == nullptr) {
        out = nullptr;
        return;
    }
    // Without a localId function, any non-null target counts as unresolved. The path is saved as
    // text now because the frames change as writing goes on.
    std::int64_t id = localId ? localId(target) : 0;
    if (id == 0) {
        out = nullptr;
        unresolved.push_back(PathOf(name));
        return;
    }
    out = id;
}

void JsonWriter::AssetReference(std::string_view name, AssetRefSlot& slot) {
    nlohmann::json& out = Slot(name);
    if (slot.Guid().empty()) {
        out = nullptr;
    } else {
        out = slot.Guid();
    }
}

bool JsonWriter::BeginRecord(std::string_view name) {
    nlohmann::json& slot = Slot(name);
    // An object already in place keeps its keys. The pointer in the new frame stays valid because
    // an enclosing array cannot grow until EndRecord makes it the innermost container again.
    if (!slot.is_object()) slot = nlohmann::json::object();
    frames.push_back({&slot, std::string(name)});
    return true;
}

void JsonWriter::EndRecord() {
    if (frames.size() > 1) frames.pop_back();
}

std::size_t JsonWriter::BeginList(std::string_view name, std::size_t size) {
    nlohmann::json& slot = Slot(name);
    slot = nlohmann::json::array();
    // This sets capacity only; the array stays empty until Slot appends to it.
    slot.get_ref<nlohmann::json::array_t&>().reserve(size);
    frames.push_back({&slot, std::string(name)});
    return size;
}

void JsonWriter::EndList() {
    if (frames.size() > 1) frames.pop_back();
}

void JsonWriter::Invalid(std::string_view name, std::string_view problem) {
    Log::Warning("field \"{}\": {} while writing", PathOf(name), problem);
}

}  // namespace engine

/*
 * Reads JSON into fields as a type's VisitFields asks for them by name. A stack of frames follows
 * the nesting: BeginRecord and BeginList push one, EndRecord and EndList pop it, and Find looks up
 * each value in the top frame. A value that is absent leaves its field alone, while one that
 * cannot be taken goes through Problem, which throws in strict mode and warns and counts in
 * lenient mode. Strict frames also note the keys asked for, so that EndRecord and Finish can
 * report the rest. Finish therefore has to come last.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/data/FieldPath.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

const char* Describe(const nlohmann::json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a floating-point number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// Doubles below this round to a finite float; at or above it they round to infinity.
const double FloatLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);

}  // namespace

// The reader keeps references to both arguments, so they must outlive it. The first frame stands
// for the root and is not popped by EndRecord or EndList.
JsonReader::JsonReader(const nlohmann::json& root, JsonReadContext& context) : root(root), context(context) {
    frames.push_back({&root, {}});
}

// Gives the stored value for the next visit, or null when there is none, in which case callers
// leave their field as it is. It clears lastUnread first, so that the flag speaks of the latest
// visit only. An empty name at the root means the whole document is one value.
const nlohmann::json* JsonReader::Find(std::string_view name) {
    Frame& frame = frames.back();
    frame.lastUnread = false;
    if (frames.size() == 1 && name.empty()) {
        rootTakenWhole = true;
        return &root;
    }
    if (frame.list) {
        // List elements go by position and the name is ignored. The index advances even when no
        // list is stored, so each visit counts as one element.
        std::size_t index = frame.nextIndex++;
        if (frame.node == nullptr || index >= frame.node->size()) return nullptr;
        return &(*frame.node)[index];
    }
    if (frame.node == nullptr || frame.node->is_null()) return nullptr;
    if (!frame.node->is_object()) {
        // Only the root can get here: records are entered only when they are objects.
        if (!rootTypeReported) {
            // The flag keeps a lenient reader from repeating the warning for each field of a root
            // that is, say, an array.
            rootTypeReported = true;
            WrongType({}, "an object", *frame.node);
        }
        return nullptr;
    }
    auto it = frame.node->find(name);
    if (it == frame.node->end()) return nullptr;
    // The key is taken from the document, not from name, because read holds views and the
    // document's own text outlives them.
    if (context.strict) frame.read.push_back(it.key());
    return &*it;
}

// Each frame's parent decides how it is written: by index in a list, by name elsewhere. While
// reading "name" in the third record of "levels", the list's nextIndex is already 3, so one is
// taken off and the path is levels[2].name.
std::string JsonReader::PathOf(std::string_view name) const {
    FieldPath path;
    auto append = [&path](const Frame& parent, std::string_view segment) {
        if (parent.list) {
            path.Index(parent.nextIndex == 0 ? 0 : parent.nextIndex - 1);
        } else {
            path.Field(segment);
        }
    };
    for (std::size_t i = 1; i < frames.size(); ++i) append(frames[i - 1], frames[i].name);
    append(frames.back(), name);
    return path.Text();
}

std::string JsonReader::Location(std::string_view name) const {
    std::string location = fmt::format("document \"{}\"", context.document);
    if (!context.objectPath.empty()) location += fmt::format(", {} \"{}\"", context.objectLabel, context.objectPath);
    std::string path = PathOf(name);
    if (!path.empty()) location += fmt::format(", field \"{}\"", path);
    return location;
}

// Strict mode throws before anything is marked. In lenient mode lastUnread is set on the current
// frame, which lets VisitElements drop the element: a list of integers stored as [1, "x", 3]
// becomes [1, 3] and adds one to unreadValues.
void JsonReader::Problem(std::string_view name, std::string_view problem) {
    if (context.strict) throw DocumentException(fmt::format("{}: {}", Location(name), problem));
    Frame& frame = frames.back();
    frame.lastUnread = true;
    ++context.unreadValues;
    Log::Warning("{}: {}; {}", Location(name), problem,
                 frame.list ? "the entry is left out" : "the field keeps its value");
}

void JsonReader::WrongType(std::string_view name, std::string_view expected, const nlohmann::json& found) {
    Problem(name, fmt::format("expected {} (found {})", expected, Describe(found)));
}

void JsonReader::Value(std::string_view name, bool& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_boolean()) return WrongType(name, "true or false", *node);
    v = node->get<bool>();
}

void JsonReader::Value(std::string_view name, std::int32_t& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_number_integer()) return WrongType(name, "an integer", *node);
    // Unsigned values are compared as unsigned, since reading a huge one as signed could wrap it
    // into range: 18446744073709551615 would turn into -1. 3000000000 fails here, being above
    // 2147483647.
    bool inRange = node->is_number_unsigned()
                       ? node->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                       : node->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                             node->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!inRange) {
        return Problem(name, fmt::format("{} is out of range for a 32-bit integer", node->dump()));
    }
    v = node->get<std::int32_t>();
}

void JsonReader::Value(std::string_view name, std::int64_t& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_number_integer()) return WrongType(name, "an integer", *node);
    // Without this check 9223372036854775808, one past the largest signed value, would wrap to a
    // negative number.
    if (node->is_number_unsigned() &&
        node->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Problem(name, fmt::format("{} is out of range for a 64-bit integer", node->dump()));
    }
    v = node->get<std::int64_t>();
}

void JsonReader::Value(std::string_view name, std::uint64_t& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_number_integer()) return WrongType(name, "an integer", *node);
    // A JSON value built in memory may hold a non-negative number as signed.
    if (!node->is_number_unsigned() && node->get<std::int64_t>() < 0) {
        return Problem(name, fmt::format("{} is out of range for an unsigned integer", node->dump()));
    }
    v = node->is_number_unsigned() ? node->get<std::uint64_t>() : static_cast<std::uint64_t>(node->get<std::int64_t>());
}

bool JsonReader::ToFloat(std::string_view name, double wide, float& out) {
    // The largest float is 2^128 - 2^104 and the next step up would be 2^128, so the limit is
    // their midpoint, 2^128 - 2^103. Thus 3.4e38 is converted and 3.5e38 is refused.
    if (std::fabs(wide) >= FloatLimit) {
        Problem(name, fmt::format("{} is out of range for a float", wide));
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

void JsonReader::Value(std::string_view name, float& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_number()) return WrongType(name, "a number", *node);
    ToFloat(name, node->get<double>(), v);
}

void JsonReader::Value(std::string_view name, double& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_number()) return WrongType(name, "a number", *node);
    v = node->get<double>();
}

void JsonReader::Value(std::string_view name, std::string& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_string()) return WrongType(name, "a string", *node);
    v = node->get_ref<const std::string&>();
}

// Fills out and returns true only if exactly N usable numbers are stored. On false some elements
// may be unset, which is why callers read into a local array and assign the field only on true: a
// bad third number does not change the first two.
template <std::size_t N>
bool JsonReader::ReadFloats(std::string_view name, float (&out)[N]) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return false;
    auto expected = [] { return fmt::format("an array of {} numbers", N); };
    if (!node->is_array()) {
        WrongType(name, expected(), *node);
        return false;
    }
    if (node->size() != N) {
        Problem(name, fmt::format("expected {} (found {})", expected(), node->size()));
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const nlohmann::json& element = (*node)[i];
        if (!element.is_number()) {
            Problem(name, fmt::format("expected {} (element {} is {})", expected(), i, Describe(element)));
            return false;
        }
        if (!ToFloat(name, element.get<double>(), out[i])) return false;
    }
    return true;
}

void JsonReader::Value(std::string_view name, Vector2& v) {
    float c[2];
    if (ReadFloats(name, c)) v = Vector2{c[0], c[1]};
}

void JsonReader::Value(std::string_view name, Vector3& v) {
    float c[3];
    if (ReadFloats(name, c)) v = Vector3{c[0], c[1], c[2]};
}

void JsonReader::Value(std::string_view name, Vector4& v) {
    float c[4];
    if (ReadFloats(name, c)) v = Vector4{c[0], c[1], c[2], c[3]};
}

void JsonReader::Value(std::string_view name, Quaternion& v) {
    float c[4];
    if (ReadFloats(name, c)) v = Quaternion{c[0], c[1], c[2], c[3]};
}

void JsonReader::Value(std::string_view name, Color& v) {
    float c[4];
    if (ReadFloats(name, c)) v = Color{c[0], c[1], c[2], c[3]};
}

void JsonReader::Value(std::string_view name, Rect& v) {
    float c[4];
    if (ReadFloats(name, c)) v = Rect{c[0], c[1], c[2], c[3]};
}

void JsonReader::Value(std::string_view name, Color32& v) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (!node->is_array()) return WrongType(name, "an array of 4 integers", *node);
    if (node->size() != 4) {
        return Problem(name, fmt::format("expected an array of 4 integers (found {})", node->size()));
    }
    std::uint8_t c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const nlohmann::json& element = (*node)[i];
        // Fractions are refused even when whole: 255 passes, while 256, -1 and 255.0 do not.
        if (!element.is_number_unsigned() || element.get<std::uint64_t>() > 255) {
            // Only a number is printed: any other element may be nested past what printing can take.
            return Problem(name, fmt::format("expected an array of 4 integers from 0 to 255 (element {} is {})", i,
                                             element.is_number() ? element.dump() : Describe(element)));
        }
        c[i] = static_cast<std::uint8_t>(element.get<std::uint64_t>());
    }
    v = Color32{c[0], c[1], c[2], c[3]};
}

void JsonReader::Reference(std::string_view name, ObjectRefSlot& slot) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    // Null and 0 are both a stored "no object" and clear the field, unlike a missing key, which
    // leaves it as it was.
    if (node->is_null() || (node->is_number_integer() && node->get<std::int64_t>() == 0)) {
        slot.Set(nullptr);
        return;
    }
    if (!node->is_number_integer()) return WrongType(name, "a local id or null", *node);
    if (node->is_number_unsigned() &&
        node->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Problem(name, fmt::format("local id {} is out of range", node->dump()));
    }
    std::int64_t id = node->get<std::int64_t>();
    if (!context.resolveLocal) {
        return Problem(name, fmt::format("reference to local id {} cannot be resolved here", id));
    }
    Object* target = context.resolveLocal(id);
    if (target == nullptr) return Problem(name, fmt::format("no object with local id {}", id));
    Object* previous = slot.Get();
    if (!slot.Set(target)) {
        // A refused Set leaves the slot empty, so the earlier target is put back to keep the
        // lenient promise that the field keeps its value.
        slot.Set(previous);
        Problem(name, fmt::format("local id {} is not a {}", id, slot.TargetTypeName()));
    }
}

void JsonReader::AssetReference(std::string_view name, AssetRefSlot& slot) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return;
    if (node->is_null() || (node->is_string() && node->get_ref<const std::string&>().empty())) {
        slot.Set({}, nullptr);
        return;
    }
    if (!node->is_string()) return WrongType(name, "an asset GUID or null", *node);
    const std::string& guid = node->get_ref<const std::string&>();
    if (!context.resolveAsset) return Problem(name, fmt::format("asset {} cannot be resolved here", guid));
    Object* asset = context.resolveAsset(guid);
    if (asset == nullptr) return Problem(name, fmt::format("no asset with GUID {}", guid));
    // Copied, because Guid returns a reference and the Set below may change the text behind it.
    std::string previousGuid = slot.Guid();
    Object* previousAsset = slot.Asset();
    if (!slot.Set(guid, asset)) {
        slot.Set(previousGuid, previousAsset);
        Problem(name, fmt::format("asset {} is not a {}", guid, slot.TargetTypeName()));
    }
}

// Pushes a frame only when it returns true, so EndRecord must not be called after false. A wrong
// kind of value is marked on the parent's frame, where a list looks for it.
bool JsonReader::BeginRecord(std::string_view name) {
    const nlohmann::json* node = Find(name);
    if (node == nullptr) return false;
    if (!node->is_object()) {
        WrongType(name, "an object", *node);
        return false;
    }
    frames.push_back({node, std::string(name)});
    return true;
}

void JsonReader::EndRecord() {
    if (frames.size() <= 1) return;
    // Checked before the pop, so that the path of an unknown field still includes this record.
    CheckUnknownFields(frames.back());
    frames.pop_back();
}

// Pushes a frame in each case short of a strict error, so EndList is always due. If nothing usable
// is stored, the frame has no node and the given size comes back: a field with 3 elements visits 3
// absent ones and keeps them.
std::size_t JsonReader::BeginList(std::string_view name, std::size_t size) {
    const nlohmann::json* node = Find(name);
    if (node != nullptr && !node->is_array()) {
        WrongType(name, "an array", *node);
        node = nullptr;
    }
    frames.push_back({node, std::string(name), true});
    return node == nullptr ? size : node->size();
}

void JsonReader::EndList() {
    if (frames.size() > 1) frames.pop_back();
}

// The visitor calls this right after Value has read the field, so the current frame is still the
// one to mark, and a bad enumeration value counts like a wrong type.
void JsonReader::Invalid(std::string_view name, std::string_view problem) { Problem(name, problem); }

// Marks a key of the root that the caller has handled itself; a key the document lacks is ignored.
void JsonReader::MarkRead(std::string_view key) {
    Frame& top = frames.front();
    if (!context.strict || top.node == nullptr || !top.node->is_object()) return;
    auto it = top.node->find(key);
    if (it != top.node->end()) top.read.push_back(it.key());
}

void JsonReader::Finish() {
    // A root taken whole was not read through its own frame: BeginRecord with an empty name pushes
    // a second one and EndRecord checks that. Checking the root frame as well would report all its
    // keys as unknown.
    if (!rootTakenWhole && frames.size() == 1) CheckUnknownFields(frames.front());
}

void JsonReader::CheckUnknownFields(const Frame& frame) {
    if (!context.strict || frame.node == nullptr || !frame.node->is_object()) return;
    if (frame.read.size() >= frame.node->size()) {
        // Every key was asked for unless some were asked for twice; only then is a closer look needed.
        std::vector<std::string_view> distinct = frame.read;
        // Noted keys all exist in the node, so as many distinct ones as the node has means none
        // was missed. With keys a and b, reading a twice gives two notes but one distinct key, and
        // the search below then finds b.
        std::sort(distinct.begin(), distinct.end());
        if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() ==
            static_cast<std::ptrdiff_t>(frame.node->size())) {
            return;
        }
    }
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
        if (std::find(frame.read.begin(), frame.read.end(), it.key()) == frame.read.end()) {
            Problem(it.key(), "unknown field");
        }
    }
}

}  // namespace engine

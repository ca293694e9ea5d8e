/*
 * Supplies the records and reference slots shared by the JSON reader and writer tests. A record
 * lists its fields once, in VisitFields, and the visitor passed in decides whether they are
 * written out or filled in, so both directions use the same keys. Progress gathers the scalar,
 * list, map, nested and math fields, while Links holds an object and an asset reference. The
 * defaulted comparisons let a test check a whole record at once.
 */
#pragma once
// Records that exercise every kind of field the JSON visitors store.
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonWriter.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/time/DateTime.h"

enum class Suit { Hearts, Spades, Clubs };

// The bounds match the first and last enumerators, Hearts at 0 and Clubs at 2, and have to move
// when one is added. A stored 7 lies outside them and is refused.
template <>
struct engine::EnumTraits<Suit> : engine::EnumRange<0, 2> {};

// The tests fill this by position, as in {"n", 3}, so the order of the members matters.
struct Item {
    std::string Name;
    std::int32_t Count = 0;
    // Not const, because a reading visitor stores into the members through the same calls.
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "Name", Name);
        engine::Field(v, "Count", Count);
    }
    bool operator==(const Item&) const = default;
};

struct Settings {
    float Speed = 1.0f;
    bool Enabled = true;
    std::vector<std::int64_t> Thresholds;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "Speed", Speed);
        engine::Field(v, "Enabled", Enabled);
        engine::Field(v, "Thresholds", Thresholds);
    }
    bool operator==(const Settings&) const = default;
};

struct Progress {
    std::int32_t Level = 1;
    std::int64_t Coins = 0;
    std::uint64_t Big = 0;
    // Narrower than the integers JSON parsing yields, so it shows that 255 fits and 256 is refused
    // instead of wrapping to 0.
    std::uint8_t Small = 0;
    float Ratio = 0.5f;
    double Precise = 0.25;
    std::string Text = "text";
    Suit Card = Suit::Hearts;
    engine::DateTime When;
    Settings Options;
    std::vector<Item> Items;
    std::vector<float> Floats;
    std::map<int, int> Counts;
    // The components differ from one another so that a swapped order shows in the written array.
    engine::Vector2 V2{1, 2};
    engine::Vector3 V3{1, 2, 3};
    engine::Vector4 V4{1, 2, 3, 4};
    engine::Quaternion Rotation{0, 0, 0, 1};
    engine::Color Tint{1, 1, 1, 1};
    engine::Color32 Tint32{255, 255, 255, 255};
    engine::Rect Area{0, 0, 1, 1};

    // A new member needs a line here and a non-default value in the filled record of the reader
    // tests; otherwise the round trip passes without covering it.
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "Level", Level);
        engine::Field(v, "Coins", Coins);
        engine::Field(v, "Big", Big);
        engine::Field(v, "Small", Small);
        engine::Field(v, "Ratio", Ratio);
        engine::Field(v, "Precise", Precise);
        engine::Field(v, "Text", Text);
        engine::Field(v, "Card", Card);
        engine::Field(v, "When", When);
        engine::Field(v, "Options", Options);
        engine::Field(v, "Items", Items);
        engine::Field(v, "Floats", Floats);
        engine::Field(v, "Counts", Counts);
        engine::Field(v, "V2", V2);
        engine::Field(v, "V3", V3);
        engine::Field(v, "V4", V4);
        engine::Field(v, "Rotation", Rotation);
        engine::Field(v, "Tint", Tint);
        engine::Field(v, "Tint32", Tint32);
        engine::Field(v, "Area", Area);
    }
    bool operator==(const Progress&) const = default;
};

// Failures show the record as JSON.
inline void PrintTo(const Progress& p, std::ostream* os) {
    // Copied because VisitFields is not const and cannot run on the record passed in.
    Progress copy = p;
    *os << engine::ToJson(copy).dump();
}

// Object and asset references stand for addresses the test hands out; nothing behind them is ever touched.
class TestObjectRef : public engine::ObjectRefSlot {
public:
    // With the default empty set, Set accepts null and nothing else.
    explicit TestObjectRef(std::set<engine::Object*> accepted = {}) : accepted(std::move(accepted)) {}
    engine::Object* Get() const override { return target; }
    // A refused object also clears the target, so a caller that wants to keep the earlier one has
    // to remember it before the call.
    bool Set(engine::Object* object) override {
        if (object != nullptr && !accepted.contains(object)) {
            target = nullptr;
            return false;
        }
        target = object;
        return true;
    }
    // Appears in the message for an object of the wrong type: "local id 2 is not a Widget".
    const char* TargetTypeName() const override { return "Widget"; }
    // Public so that a test can place an object directly, without the check in Set.
    engine::Object* target = nullptr;

private:
    std::set<engine::Object*> accepted;
};

class TestAssetRef : public engine::AssetRefSlot {
public:
    const std::string& Guid() const override { return guid; }
    engine::Object* Asset() const override { return asset; }
    // Accepts any pair, so failures in the asset cases come from the lookup or the document and
    // not from this slot.
    bool Set(const std::string& g, engine::Object* a) override {
        guid = g;
        asset = a;
        return true;
    }
    const char* TargetTypeName() const override { return "Sprite"; }
    std::string guid;
    engine::Object* asset = nullptr;
};

struct Links {
    TestObjectRef Target;
    TestAssetRef Sprite;
    void VisitFields(engine::FieldVisitor& v) {
        // References go through their own visitor calls, since they are stored as ids or GUIDs and
        // need a lookup to turn back into objects.
        v.Reference("Target", Target);
        v.AssetReference("Sprite", Sprite);
    }
};

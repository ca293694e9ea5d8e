/*
 * Round-trips objects through bytes and through JSON, and checks which inputs are refused.
 * VisitFields is the one description of a type's fields, and it serves both writing and reading.
 * The byte form stores the registered type name, so the reader can create the right object by
 * itself and return it as a base pointer; this needs the registrations below. JSON instead relies
 * on the caller to name the type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Utilities/Extensions/SerializationExtensions.h"

namespace {

struct Entry {
    std::string name;
    std::int32_t count = 0;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "name", name);
        engine::Field(v, "count", count);
    }
    bool operator==(const Entry&) const = default;
};

// Covers the kinds of field to be stored, including nested entries and a map. A member not passed
// to Field in VisitFields would keep its default after reading.
class SampleAsset : public engine::DataAsset {
public:
    bool flag = false;
    std::int64_t big = 0;
    std::uint64_t amount = 0;
    double ratio = 0;
    std::string title;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity;
    engine::Color tint = engine::Color::White;
    std::vector<Entry> entries;
    std::map<std::string, float> weights;

    void VisitFields(engine::FieldVisitor& v) override {
        engine::Field(v, "flag", flag);
        engine::Field(v, "big", big);
        engine::Field(v, "amount", amount);
        engine::Field(v, "ratio", ratio);
        engine::Field(v, "title", title);
        engine::Field(v, "position", position);
        engine::Field(v, "rotation", rotation);
        engine::Field(v, "tint", tint);
        engine::Field(v, "entries", entries);
        engine::Field(v, "weights", weights);
    }
};

// Shares only the title with SampleAsset, so bytes written for that type do not fit this one.
class OtherAsset : public engine::DataAsset {
public:
    std::string title;
    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "title", title); }
};

// Has no registration below, which is what makes writing it fail.
class UnregisteredAsset : public engine::DataAsset {};

}  // namespace

ENGINE_REGISTER_TYPE(SampleAsset, "SerializationSampleAsset", "")
ENGINE_REGISTER_TYPE(OtherAsset, "SerializationOtherAsset", "")

TEST(SerializationExtensions, BytesReadBackARegisteredTypeWithEveryField) {
    SampleAsset source;
    source.flag = true;
    source.big = -1234567890123LL;
    // The largest 64-bit value cannot pass through a double unchanged, so this catches a detour
    // through floating point.
    source.amount = 18446744073709551615ULL;
    source.ratio = 0.1;
    // The explicit length of 9 keeps the zero byte and what follows; without it the string would
    // end after "with".
    source.title = std::string("with\0zero", 9);
    source.position = {1.5f, -2, 3};
    source.rotation = engine::Quaternion::Euler(10, 20, 30);
    source.tint = {0.25f, 0.5f, 0.75f, 0.125f};
    source.entries = {{"a", 1}, {"", -7}};
    source.weights = {{"x", 0.5f}, {"y", 2}};

    std::vector<std::uint8_t> bytes = SerializationExtensions::ObjectToByteArray(source);
    std::unique_ptr<engine::Object> read = SerializationExtensions::ByteArrayToObject(bytes);
    auto* copy = dynamic_cast<SampleAsset*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->big, source.big);
    EXPECT_EQ(copy->amount, source.amount);
    EXPECT_EQ(copy->ratio, 0.1) << "doubles keep every bit";
    EXPECT_EQ(copy->title, source.title);
    EXPECT_EQ(copy->position, source.position);
    EXPECT_EQ(copy->rotation.x, source.rotation.x);
    EXPECT_EQ(copy->tint.a, 0.125f);
    EXPECT_EQ(copy->entries, source.entries);
    EXPECT_EQ(copy->weights, source.weights);
}

TEST(SerializationExtensions, BytesOfOtherTypesOrDamagedBytesAreRefused) {
    UnregisteredAsset unregistered;
    EXPECT_THROW(SerializationExtensions::ObjectToByteArray(unregistered), engine::ArgumentException);

    SampleAsset source;
    source.entries = {{"a", 1}};
    std::vector<std::uint8_t> bytes = SerializationExtensions::ObjectToByteArray(source);

    // The bytes begin with a record tag, the name's length (8 bytes) and the name.
    const std::string sampleName = "SerializationSampleAsset";
    // Rebuilds the bytes under another type name: tag kept, length as 8 bytes with the lowest
    // first, new name, then all that followed the old header of 1 + 8 + 24 = 33 bytes.
    auto relabel = [&](const std::string& name) {
        std::vector<std::uint8_t> out{bytes[0]};
        std::uint64_t length = name.size();
        for (std::size_t i = 0; i < sizeof length; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        for (char c : name) out.push_back(static_cast<std::uint8_t>(c));
        for (std::size_t i = 1 + 8 + sampleName.size(); i < bytes.size(); ++i) out.push_back(bytes[i]);
        return out;
    };
    // Relabelling with the type's own name must still read back. This shows the header layout is
    // right, so the two renamed cases below fail because of the name and not because of broken
    // bytes.
    ASSERT_NO_THROW(SerializationExtensions::ByteArrayToObject(relabel(sampleName)));

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    const std::vector<Case> cases = {
        {"empty", {}},
        {"cut short", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"trailing data", longer},
        {"unknown type", relabel("NoSuchType")},
        {"another type's name", relabel("SerializationOtherAsset")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(SerializationExtensions::ByteArrayToObject(c.bytes), engine::FormatException) << c.name;
    }
}

TEST(SerializationExtensions, JsonRoundTripsAndDefaults) {
    Entry entry{"bills", 12};
    std::string text = SerializationExtensions::ToJson(entry);
    // Keys come out sorted, count before name, though VisitFields hands over name first.
    EXPECT_EQ(text, R"({"count":12,"name":"bills"})");
    EXPECT_EQ(SerializationExtensions::FromJson<Entry>(text), entry);
    EXPECT_EQ(SerializationExtensions::FromJson<Entry>(R"({"name":"gems"})"), (Entry{"gems", 0}))
        << "missing fields keep their defaults";

    const Entry fallback{"fallback", 3};
    EXPECT_EQ(SerializationExtensions::FromJson<Entry>("", fallback), fallback);
    EXPECT_EQ(SerializationExtensions::FromJson<Entry>("null", fallback), fallback);
    EXPECT_EQ(SerializationExtensions::FromJson<Entry>(text, fallback), entry);
    EXPECT_THROW(SerializationExtensions::FromJson<Entry>("{not json"), engine::FormatException);
    // The fallback covers absent data such as the JSON null, not malformed text, which throws with
    // or without it.
    EXPECT_THROW(SerializationExtensions::FromJson<Entry>("{not json", fallback), engine::FormatException);
}

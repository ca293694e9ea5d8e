/*
 * Checks the JSON that fields turn into: the shape of each kind of field, plain values as the
 * document root, references as ids or GUIDs, and non-finite floats as null. Most checks compare
 * the output with parsed JSON text. Where a value cannot be stored, the tests also expect a trace
 * of it, either a path in the writer's list of unresolved references or a warning in the log.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/JsonWriter.h"
#include "engine/events/Log.h"
#include "tests/engine/data/JsonTestRecords.h"

using namespace engine;
using nlohmann::json;

TEST(JsonWriter, WritesEachKindOfFieldInItsShape) {
    Progress p;
    p.Big = std::numeric_limits<std::uint64_t>::max();
    p.Card = Suit::Clubs;
    p.When = DateTime::FromTicks(42);
    p.Items = {{"a", 1}};
    // Inserted with key 3 first; std::map keeps its keys sorted, so the written array starts with
    // key 1.
    p.Counts = {{3, 30}, {1, 10}};
    p.Tint32 = {1, 2, 3, 4};
    json out = ToJson(p);
    EXPECT_EQ(out["Level"], json(1));
    // The largest unsigned value does not fit a signed 64-bit number, so both the stored kind and
    // the printed digits are checked.
    EXPECT_TRUE(out["Big"].is_number_unsigned());
    EXPECT_NE(out.dump().find("\"Big\":18446744073709551615"), std::string::npos);
    EXPECT_EQ(out["Card"], json(2));
    EXPECT_EQ(out["When"], json(42));
    EXPECT_EQ(out["Options"], json::parse(R"({"Speed": 1.0, "Enabled": true, "Thresholds": []})"));
    EXPECT_EQ(out["Items"], json::parse(R"([{"Name": "a", "Count": 1}])"));
    EXPECT_EQ(out["Counts"], json::parse(R"([{"Key": 1, "Value": 10}, {"Key": 3, "Value": 30}])"));
    EXPECT_EQ(out["V2"], json::parse("[1.0, 2.0]"));
    EXPECT_EQ(out["V3"], json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(out["V4"], json::parse("[1.0, 2.0, 3.0, 4.0]"));
    EXPECT_EQ(out["Rotation"], json::parse("[0.0, 0.0, 0.0, 1.0]"));
    EXPECT_EQ(out["Tint"], json::parse("[1.0, 1.0, 1.0, 1.0]"));
    EXPECT_EQ(out["Tint32"], json::parse("[1, 2, 3, 4]"));
    // The json type compares numbers by value, so 1 equals 1.0 and the comparison above would also
    // pass for floats.
    EXPECT_TRUE(out["Tint32"][0].is_number_integer());
    EXPECT_EQ(out["Area"], json::parse("[0.0, 0.0, 1.0, 1.0]"));
}

TEST(JsonWriter, TopLevelValuesAreTheRootItself) {
    std::int32_t number = 7;
    std::vector<std::string> names = {"a", "b"};
    Item item{"x", 2};
    EXPECT_EQ(ToJson(number), json(7));
    EXPECT_EQ(ToJson(names), json::parse(R"(["a", "b"])"));
    EXPECT_EQ(ToJson(item), json::parse(R"({"Name": "x", "Count": 2})"));
}

TEST(JsonWriter, ReferencesAreLocalIdsOrGuidsAndNullWhenThereIsNone) {
    alignas(8) char addresses[2];
    auto* inside = reinterpret_cast<Object*>(&addresses[0]);
    auto* outside = reinterpret_cast<Object*>(&addresses[1]);
    // Returns 0 for an object that has no id in this document, which the writer has to treat as
    // unresolved.
    auto localId = [&](Object* o) -> std::int64_t { return o == inside ? 5 : 0; };
    struct Case {
        Object* target;
        std::string guid;
        json expectedTarget, expectedSprite;
        bool unresolved;
    };
    // The last two cases both write null, but they differ: an empty reference is normal, while one
    // to an object outside the document would lose data and must be reported.
    const Case cases[] = {
        {inside, "0123abcd", json(5), json("0123abcd"), false},
        {nullptr, "", json(nullptr), json(nullptr), false},
        {outside, "", json(nullptr), json(nullptr), true},
    };
    for (const Case& c : cases) {
        Links links;
        links.Target.target = c.target;
        links.Sprite.guid = c.guid;
        std::vector<Links> list(1);
        list[0].Target.target = c.target;
        json out = json::object();
        // The writer fills out through a reference, so the results are read from out while the
        // writer still exists.
        JsonWriter writer(out, localId);
        Field(writer, "Links", links);
        EXPECT_EQ(out["Links"]["Target"], c.expectedTarget);
        EXPECT_EQ(out["Links"]["Sprite"], c.expectedSprite);
        if (c.unresolved) {
            Field(writer, "List", list);
            // The list collects across both Field calls in the order written, and each path leads
            // from the outermost key down, with the index for list elements.
            EXPECT_EQ(writer.UnresolvedReferences(), (std::vector<std::string>{"Links.Target", "List[0].Target"}));
        } else {
            EXPECT_TRUE(writer.UnresolvedReferences().empty());
        }
    }
}

TEST(JsonWriter, NonFiniteFloatsAreWrittenAsNullWithAWarning) {
    struct Case {
        float value;
        Vector3 vector;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Exactly one of the two values is bad in each case, so the other shows that a good neighbour
    // is still written. One infinite component is enough to turn the whole vector into null.
    const Case cases[] = {{inf, {0, 0, 0}}, {0, {0, -inf, 0}}, {std::numeric_limits<float>::quiet_NaN(), {}}};
    for (const Case& c : cases) {
        float value = c.value;
        Vector3 vector = c.vector;
        LogCapture log;
        json out = json::object();
        JsonWriter writer(out);
        writer.Value("Value", value);
        writer.Value("Vector", vector);
        bool valueBad = !std::isfinite(c.value);
        EXPECT_EQ(out["Value"].is_null(), valueBad);
        EXPECT_EQ(out["Vector"].is_null(), !valueBad);
        // The quoted key must appear in the warning, so the lost value can be found.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, valueBad ? "\"Value\"" : "\"Vector\""));
    }
}

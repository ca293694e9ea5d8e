/*
 * Checks that records read from JSON get back what was written, and that faulty input is reported
 * in the right place. Valid values go through a round trip as text; faulty ones come from a table
 * that is run twice, once in strict mode, where the first problem raises a DocumentException, and
 * once in lenient mode, where the faulty value is dropped, logged and counted in the context.
 * References are resolved through callbacks set on the context. The last test drives a JsonReader
 * by hand: mark keys, visit the fields, then finish.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "tests/engine/data/JsonTestRecords.h"

using namespace engine;
using nlohmann::json;

namespace {

// The document and object names are the ones the problem tests look for in the messages, so they
// have to change together.
JsonReadContext Context(bool strict) {
    JsonReadContext context;
    context.document = "scenes/Boot.json";
    context.objectPath = "Root/Locator";
    context.strict = strict;
    return context;
}

// Written, printed as text, parsed and read back, as a file would be.
template <class T>
T ThroughText(T& value) {
    // Going through text matters for the number kinds: the parser decides anew from the digits
    // whether a number is signed, unsigned or floating-point.
    json parsed = json::parse(ToJson(value).dump());
    T back{};
    // Strict, so a value the writer produces but the reader refuses raises instead of quietly
    // leaving the default in back.
    JsonReadContext context = Context(true);
    FromJson(parsed, back, context);
    return back;
}

// Gives each field a value that differs from its default, mostly at the edge of its type. A field
// that the writer or the reader skipped would come back as its default and break the comparison.
Progress Filled() {
    Progress p;
    p.Level = std::numeric_limits<std::int32_t>::min();
    p.Coins = std::numeric_limits<std::int64_t>::min();
    p.Big = std::numeric_limits<std::uint64_t>::max();
    p.Small = 255;
    p.Ratio = 1.0f / 3;
    p.Precise = 0.1;
    p.Text = "Ünïcode \"quoted\"\n";
    p.Card = Suit::Spades;
    p.When = DateTime(2024, 2, 29, 13, 45, 1, 250);
    p.Options = {0.1f, false, {std::numeric_limits<std::int64_t>::max(), -1}};
    // The second item has an empty name, which must survive as an empty string in its place in the
    // list.
    p.Items = {{"first", 1}, {"", -7}, {"third", 3}};
    // Includes the smallest normal and the smallest subnormal float, which need enough printed
    // digits to come back unchanged.
    p.Floats = {0.1f, -0.0f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN};
    p.Counts = {{-5, 50}, {0, 0}, {7, std::numeric_limits<int>::min()}};
    p.V2 = {0.1f, -0.2f};
    p.V3 = {1e-30f, 3e30f, -1.5f};
    p.V4 = {1, 2, 3, 0.3f};
    p.Rotation = {0.70710677f, 0, 0, 0.70710677f};
    p.Tint = {0.2f, 0.4f, 0.6f, 0.8f};
    p.Tint32 = {0, 128, 255, 7};
    p.Area = {-1, -2, 10.5f, 20.25f};
    return p;
}

}  // namespace

TEST(JsonReader, RecordRoundTripsThroughText) {
    Progress p = Filled();
    EXPECT_EQ(ThroughText(p), p);
}

TEST(JsonReader, FloatsRoundTripBitForBit) {
    const float values[] = {0.1f,   1.0f / 3,     3.4028235e38f, -3.4028235e38f, -0.0f, 0.0f,
                            FLT_MIN, FLT_TRUE_MIN, FLT_MIN / 3,   16777216.0f,    2.7182817f};
    for (float f : values) {
        // Compared as bits because -0.0f == 0.0f is true, so plain equality would miss a lost
        // sign.
        float back = ThroughText(f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << f;
    }
    double d = 0.1 + 0.2;
    EXPECT_EQ(ThroughText(d), d);
}

TEST(JsonReader, NumbersInRangeAreAccepted) {
    struct Case {
        const char* text;
        Progress expected;
    };
    Progress ints;
    // The three values are the limits of their types: one more for Level or Big, or one less for
    // Coins, no longer fits.
    ints.Level = std::numeric_limits<std::int32_t>::max();
    ints.Coins = std::numeric_limits<std::int64_t>::min();
    ints.Big = std::numeric_limits<std::uint64_t>::max();
    Progress floats;
    // A whole number is accepted for a floating-point field, although a float such as 2.0 is
    // refused for an integer field.
    floats.Ratio = 3;
    // The literal is rounded to the nearest double, 18446744073709551616, and the value read from
    // the text has to round the same way.
    floats.Precise = 18446744073709551615.0;
    const Case cases[] = {
        {R"({"Level": 2147483647, "Coins": -9223372036854775808, "Big": 18446744073709551615})", ints},
        {R"({"Ratio": 3, "Precise": 18446744073709551615})", floats},
    };
    for (const Case& c : cases) {
        Progress p;
        JsonReadContext context = Context(true);
        FromJson(json::parse(c.text), p, context);
        EXPECT_EQ(p, c.expected) << c.text;
    }
    // A document built in memory holds 7 as a signed number; an unsigned field still takes it.
    json built = json::object();
    built["Big"] = 7;
    Progress p;
    JsonReadContext context = Context(true);
    FromJson(built, p, context);
    EXPECT_EQ(p.Big, 7u);
}

TEST(JsonReader, AbsentFieldsKeepTheirValuesSilently) {
    Progress p = Filled();
    LogCapture log;
    JsonReadContext context = Context(true);
    // Reading goes into the values already there. The empty Options object changes nothing, and
    // the Items array sets the length to two: the first item stays {"first", 1}, the second keeps
    // its empty name but takes Count 9, and the third is dropped.
    FromJson(json::parse(R"({"Options": {}, "Items": [{}, {"Count": 9}]})"), p, context);
    Progress expected = Filled();
    expected.Items = {{"first", 1}, {"", 9}};
    EXPECT_EQ(p, expected);
    // Even a strict read treats a missing field as normal, so neither an exception nor a log entry
    // is expected.
    EXPECT_TRUE(log.Entries().empty());
}

namespace {

// One faulty document with what both modes should make of it. The label becomes the test's name.
struct ProblemCase {
    const char* label;
    const char* bad;
    // What a lenient read of `bad` must equal: the same document without the faulty value.
    const char* kept;
    // The full path as the messages print it: dots between nested fields and a zero-based index
    // for list elements, as in Items[1].Count.
    const char* field;
    // A part of the message, except that the exact text "unknown field" also selects the separate
    // expectations in the lenient test.
    const char* problem;
};

// How much is lost depends on where the fault lies. A bad field keeps its default, a bad vector or
// colour is refused whole, and a bad list element is removed so that later ones move up. In a map,
// an entry with a bad value stays with a default value, while one with a bad key goes entirely.
// Every case holds a single fault, because the lenient test expects a count of one.
const ProblemCase ProblemCases[] = {
    {"string for an integer", R"({"Level": "three", "Coins": 4})", R"({"Coins": 4})", "Level", "expected an integer"},
    {"float for an integer", R"({"Level": 2.0})", "{}", "Level", "expected an integer (found a floating-point"},
    {"int32 too large", R"({"Level": 2147483648})", "{}", "Level", "out of range"},
    {"int32 too small", R"({"Level": -2147483649})", "{}", "Level", "out of range"},
    {"int64 too large", R"({"Coins": 9223372036854775808})", "{}", "Coins", "out of range"},
    {"negative unsigned", R"({"Big": -1})", "{}", "Big", "out of range"},
    {"narrow integer too large", R"({"Small": 256})", "{}", "Small", "integer out of range"},
    {"float too large", R"({"Ratio": 1e39})", "{}", "Ratio", "out of range for a float"},
    {"bool for a string", R"({"Text": true})", "{}", "Text", "expected a string"},
    {"enumeration out of range", R"({"Card": 7})", "{}", "Card", "not a value of the enumeration"},
    {"date-time out of range", R"({"When": -5})", "{}", "When", "ticks out of range"},
    {"nested wrong type", R"({"Options": {"Speed": "fast", "Enabled": false}})", R"({"Options": {"Enabled": false}})",
     "Options.Speed", "expected a number"},
    {"record of the wrong type", R"({"Options": 5, "Level": 2})", R"({"Level": 2})", "Options", "expected an object"},
    {"list of the wrong type", R"({"Items": {"Name": "a"}})", "{}", "Items", "expected an array"},
    {"element of a list", R"({"Items": [{"Name": "a"}, {"Count": true}]})", R"({"Items": [{"Name": "a"}, {}]})",
     "Items[1].Count", "expected an integer"},
    // An element that cannot be read is left out: a made-up default would pass for a stored entry.
    {"element of a scalar list", R"({"Options": {"Thresholds": [1, "2", 3]}})",
     R"({"Options": {"Thresholds": [1, 3]}})", "Options.Thresholds[1]", "expected an integer"},
    {"element of a list that is not a record", R"({"Items": [{"Name": "a"}, 5, {"Count": 2}]})",
     R"({"Items": [{"Name": "a"}, {"Count": 2}]})", "Items[1]", "expected an object"},
    {"element of a list that is null", R"({"Floats": [0.5, null]})", R"({"Floats": [0.5]})", "Floats[1]",
     "expected a number"},
    {"map value", R"({"Counts": [{"Key": 1, "Value": "x"}]})", R"({"Counts": [{"Key": 1}]})", "Counts[0].Value",
     "expected an integer"},
    {"map key", R"({"Counts": [{"Key": "one", "Value": 1}, {"Key": 2, "Value": 2}]})",
     R"({"Counts": [{"Key": 2, "Value": 2}]})", "Counts[0].Key", "expected an integer"},
    {"vector of the wrong size", R"({"V3": [1, 2]})", "{}", "V3", "expected an array of 3 numbers"},
    {"vector with a string", R"({"V2": [1, "2"]})", "{}", "V2", "element 1 is a string"},
    {"colour component too large", R"({"Tint32": [0, 0, 256, 0]})", "{}", "Tint32", "from 0 to 255"},
    {"unknown field", R"({"Levle": 3, "Level": 2})", R"({"Level": 2})", "Levle", "unknown field"},
    {"unknown nested field", R"({"Options": {"Sped": 2}})", R"({"Options": {}})", "Options.Sped", "unknown field"},
    {"unknown field in a list", R"({"Items": [{"Name": "a", "Colour": 1}]})", R"({"Items": [{"Name": "a"}]})",
     "Items[0].Colour", "unknown field"},
};

class JsonReaderProblem : public testing::TestWithParam<ProblemCase> {};

std::string CaseName(const testing::TestParamInfo<ProblemCase>& info) {
    std::string name = info.param.label;
    // GoogleTest takes letters, digits and underscores in these names, so "date-time out of range"
    // becomes date_time_out_of_range. Labels must stay distinct after the replacement. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace

TEST_P(JsonReaderProblem, StrictReadRaisesNamingDocumentObjectAndField) {
    const ProblemCase& c = GetParam();
    Progress p;
    JsonReadContext context = Context(true);
    try {
        FromJson(json::parse(c.bad), p, context);
        FAIL() << "no error for " << c.bad;
    } catch (const DocumentException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("document \"scenes/Boot.json\""), std::string::npos) << message;
        EXPECT_NE(message.find("object \"Root/Locator\""), std::string::npos) << message;
        // The quotes on both sides make the whole path match, so a message naming just the outer
        // field, Items instead of Items[1].Count, fails.
        EXPECT_NE(message.find(std::string("field \"") + c.field + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

TEST_P(JsonReaderProblem, LenientReadWarnsAndKeepsTheDefault) {
    const ProblemCase& c = GetParam();
    Progress expected;
    JsonReadContext strict = Context(true);
    // Read strictly, so a mistake in the kept document raises here instead of skewing the expected
    // record.
    FromJson(json::parse(c.kept), expected, strict);

    Progress p;
    JsonReadContext context = Context(false);
    LogCapture log;
    FromJson(json::parse(c.bad), p, context);
    EXPECT_EQ(p, expected);
    // An unknown field is an error in strict mode but is passed over in silence here, since no
    // field of the record went without its value.
    if (std::string(c.problem) == "unknown field") {
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(context.unreadValues, 0u) << "an unknown field costs no value the record holds";
    } else {
        EXPECT_EQ(context.unreadValues, 1u) << "counted for the owner of the data";
        // An ASSERT, because the first log entry is read next and must exist.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& message = log.Entries()[0].message;
        EXPECT_NE(message.find(std::string("field \"") + c.field + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("object \"Root/Locator\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReaderProblem, testing::ValuesIn(ProblemCases), CaseName);

TEST(JsonReader, AProblemWithADeeplyNestedValueIsReportedWithoutPrintingIt) {
    constexpr int Levels = 100000;
    // Element 0 is an array nested 100000 deep in a field that wants four numbers. Printing such a
    // value recurses once per level and could exhaust the stack, so the message has to name the
    // kind of the element alone.
    json document = json::parse(R"({"Tint32": [)" + std::string(Levels, '[') + std::string(Levels, ']') +
                                ", 0, 0, 0]}");
    Progress p;
    JsonReadContext context = Context(true);
    try {
        FromJson(document, p, context);
        FAIL() << "no error";
    } catch (const DocumentException& e) {
        EXPECT_NE(std::string(e.what()).find("element 0 is an array"), std::string::npos) << e.what();
    }
}

TEST(JsonReader, ReferencesResolveThroughTheContext) {
    // Three distinct addresses are enough, as the slots store and compare the pointers without
    // following them.
    alignas(8) char addresses[3];
    auto* widget = reinterpret_cast<Object*>(&addresses[0]);
    auto* other = reinterpret_cast<Object*>(&addresses[1]);
    auto* sprite = reinterpret_cast<Object*>(&addresses[2]);
    struct Case {
        const char* text;
        // Whether the context gets its lookup callbacks. Without them, even an id that would
        // resolve is reported as a problem.
        bool resolvers;
        Object* target;       // after a successful strict read, or kept by a lenient one
        std::string guid;
        const char* problem;  // null when the read succeeds
    };
    const Case cases[] = {
        {R"({"Target": 1, "Sprite": "feed"})", true, widget, "feed", nullptr},
        {R"({"Target": null, "Sprite": null})", true, nullptr, "", nullptr},
        {R"({"Target": 0, "Sprite": ""})", true, nullptr, "", nullptr},
        {R"({"Target": 99})", true, widget, "old", "no object with local id 99"},
        {R"({"Target": 2})", true, widget, "old", "local id 2 is not a Widget"},
        {R"({"Target": "1"})", true, widget, "old", "expected a local id or null"},
        {R"({"Sprite": "beef"})", true, widget, "old", "no asset with GUID beef"},
        {R"({"Sprite": 5})", true, widget, "old", "expected an asset GUID or null"},
        {R"({"Target": 1})", false, widget, "old", "cannot be resolved here"},
        {R"({"Sprite": "feed"})", false, widget, "old", "cannot be resolved here"},
    };
    for (const Case& c : cases) {
        for (bool strict : {true, false}) {
            Links links;
            // The slot accepts widget alone. Its Set clears the target when it refuses an object,
            // yet the lenient case with local id 2 still expects widget afterwards, so the earlier
            // target has to survive a refusal.
            links.Target = TestObjectRef({widget});
            links.Target.target = widget;
            // Both slots start filled, so a null in the document shows as a cleared slot and a
            // failed read as an unchanged one.
            links.Sprite.guid = "old";
            JsonReadContext context = Context(strict);
            if (c.resolvers) {
                // Id 1 is found, id 2 is found but has the wrong type, and others give null. That
                // includes 0, yet the document with target 0 must read without a problem, so 0 has
                // to count as no reference rather than as a failed lookup.
                context.resolveLocal = [&](std::int64_t id) { return id == 1 ? widget : id == 2 ? other : nullptr; };
                context.resolveAsset = [&](const std::string& g) { return g == "feed" ? sprite : nullptr; };
            }
            LogCapture log;
            if (c.problem != nullptr && strict) {
                try {
                    FromJson(json::parse(c.text), links, context);
                    ADD_FAILURE() << "no error for " << c.text;
                } catch (const DocumentException& e) {
                    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
                    EXPECT_NE(std::string(e.what()).find("object \"Root/Locator\", field \""), std::string::npos);
                }
                // After a strict failure the contents of links are left unchecked; the expected
                // values below apply to successful and lenient reads.
                continue;
            }
            FromJson(json::parse(c.text), links, context);
            EXPECT_EQ(links.Target.target, c.target) << c.text;
            EXPECT_EQ(links.Sprite.guid, c.guid) << c.text;
            // A case without a problem has no text to search for, so a newline takes its place and
            // must not be found.
            EXPECT_EQ(log.Contains(LogLevel::Warning, c.problem ? c.problem : "\n"), c.problem != nullptr) << c.text;
        }
    }
}

TEST(JsonReader, TopLevelValuesAndTheFieldsOfTheRoot) {
    JsonReadContext context = Context(true);
    std::vector<std::string> names;
    FromJson(json::parse(R"(["a", "b"])"), names, context);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    std::map<int, int> counts;
    FromJson(json::parse(R"([{"Key": 2, "Value": 4}])"), counts, context);
    EXPECT_EQ(counts, (std::map<int, int>{{2, 4}}));
    int number = 0;
    // At the top level null is no integer, just as in a field, and there is no default to fall
    // back on in strict mode.
    EXPECT_THROW(FromJson(json::parse("null"), number, context), DocumentException);

    // A loader reads a component's fields from an object that also holds keys it consumes itself.
    json component = json::parse(R"({"Type": "Item", "Name": "n", "Count": 3})");
    Item item;
    {
        JsonReader reader(component, context);
        // Tells the reader that Type has been dealt with elsewhere. Finish reports the keys that
        // were neither visited nor marked, so this has to come before it.
        reader.MarkRead("Type");
        item.VisitFields(reader);
        reader.Finish();
    }
    EXPECT_EQ(item, (Item{"n", 3}));
    // The same document and context with a new reader and no mark: marks belong to the reader, so
    // Type is now reported.
    JsonReader reader(component, context);
    item.VisitFields(reader);
    try {
        reader.Finish();
        FAIL() << "the type key is unknown to the item";
    } catch (const DocumentException& e) {
        EXPECT_NE(std::string(e.what()).find("field \"Type\": unknown field"), std::string::npos) << e.what();
    }
}

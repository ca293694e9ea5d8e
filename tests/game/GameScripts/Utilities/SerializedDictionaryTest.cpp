/*
 * Checks a dictionary that is stored as two parallel lists, one of keys and one of values. Loading
 * builds the live entries from the lists and saving rewrites the lists from the live entries, so
 * each side changes only when its step is called. Entries are compared in iteration order, which
 * follows the first insertion of a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Utilities/SerializedDictionary.h"

namespace {

using Dictionary = SerializedDictionary<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Dictionary& d) { return {d.begin(), d.end()}; }

}  // namespace

TEST(SerializedDictionary, LoadsFromTheListsUpToTheShorterOne) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> loaded;
        std::vector<std::string> savedKeys;
        std::vector<int> savedValues;
    };
    // For a repeated key the last value wins but the first position stays: A, B, A with 1, 2, 3
    // loads as A 3, B 2. Saving then writes the cleaned lists, so the duplicate and any unpaired
    // key or value are gone.
    const std::vector<Case> cases = {
        {{"A", "B", "A"}, {1, 2, 3}, {{"A", 3}, {"B", 2}}, {"A", "B"}, {3, 2}},
        {{"A", "B"}, {1}, {{"A", 1}}, {"A"}, {1}},
        {{"A"}, {1, 2}, {{"A", 1}}, {"A"}, {1}},
        {{}, {}, {}, {}, {}},
        {{"C", "A", "B"}, {3, 1, 2}, {{"C", 3}, {"A", 1}, {"B", 2}}, {"C", "A", "B"}, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        Dictionary d;
        d.SetStoredForm(c.keys, c.values);
        d.OnAfterDeserialize();
        EXPECT_EQ(Entries(d), c.loaded);
        EXPECT_EQ(d.KeyData(), c.keys) << "loading leaves the lists alone";
        d.OnAfterDeserialize();
        EXPECT_EQ(Entries(d), c.loaded) << "a second load starts from an empty dictionary";
        d.OnBeforeSerialize();
        EXPECT_EQ(d.KeyData(), c.savedKeys);
        EXPECT_EQ(d.ValueData(), c.savedValues);
    }
}

TEST(SerializedDictionary, LiveFormIsADictionaryWithUniqueKeys) {
    Dictionary d;
    d.Add("x", 1);
    d.Add("y", 2);
    EXPECT_THROW(d.Add("x", 5), engine::DuplicateKeyException);
    // Set replaces the value in place, so x keeps its position ahead of y.
    d.Set("x", 9);
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"x", 9}, {"y", 2}}));
    EXPECT_EQ(d.At("y"), 2);
    EXPECT_THROW(d.At("z"), engine::KeyNotFoundException);
    // TryGetValue hands back a pointer to the value, which is read only after a successful lookup.
    int* value = nullptr;
    EXPECT_TRUE(d.TryGetValue("x", value));
    EXPECT_EQ(*value, 9);
    EXPECT_FALSE(d.TryGetValue("z", value));
    EXPECT_TRUE(d.Remove("x"));
    EXPECT_FALSE(d.ContainsKey("x"));
    EXPECT_EQ(d.Count(), 1u);
    d.Clear();
    d.OnBeforeSerialize();
    EXPECT_TRUE(d.KeyData().empty());
    EXPECT_TRUE(d.ValueData().empty());
}

/*
 * Checks integer preferences kept in memory and written to a JSON file by Save. Separate instances
 * opened on the same path show what has reached the disk, as opposed to what one instance holds.
 * The default instance takes its file from the data directory, so its test sets the override
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/events/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

TEST(Preferences, ValuesPersistOnlyWhenSaved) {
    TemporaryFolder folder;
    auto path = folder / "preferences.json";
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("Sound", 1), 1);
    preferences.SetInt("Sound", 0);
    preferences.SetInt("Haptics", -7);
    EXPECT_EQ(preferences.GetInt("Sound", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    preferences.Save();
    EXPECT_EQ(Preferences(path).GetInt("Haptics", 0), -7);

    preferences.DeleteKey("Sound");
    EXPECT_FALSE(preferences.HasKey("Sound"));
    // Deleting a key changes only memory until the next Save, so a fresh instance still finds it
    // in the file.
    EXPECT_TRUE(Preferences(path).HasKey("Sound"));
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("Haptics"));
    preferences.Save();
    EXPECT_FALSE(Preferences(path).HasKey("Haptics"));
}

TEST(Preferences, AStoredValueThatIsNotAnIntegerReadsAsTheDefault) {
    TemporaryFolder folder;
    auto path = folder / "preferences.json";
    // The fraction must not be cut to 2, nor 4294967296 wrapped to 0 in a 32-bit int. None of the
    // stored values is 42, so getting 42 means the default was used.
    std::ofstream(path) << R"({"Text": "1", "Fraction": 2.5, "Large": 4294967296, "Flag": true, "Null": null,
                              "Good": 3})";
    Preferences preferences(path);
    for (const char* key : {"Text", "Fraction", "Large", "Flag", "Null"}) {
        // A new capture for each key ensures that the warning comes from this read.
        LogCapture log;
        EXPECT_EQ(preferences.GetInt(key, 42), 42) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("key \"") + key + "\"")) << key;
    }
    EXPECT_EQ(preferences.GetInt("Good", 0), 3);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheDefaultInstanceUsesTheDataDirectory) {
    TemporaryFolder folder;
    DataDirectory::SetOverride(folder.Path());
    std::ofstream(folder / "preferences.json") << "{\"Sound\": ";
    // Resetting after the override is in place makes the next Default() load the damaged file from
    // this folder.
    Preferences::ResetDefault();
    LogCapture log;
    EXPECT_EQ(Preferences::Default().GetInt("Sound", 5), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences.json.corrupt-"));
    Preferences::Default().SetInt("Sound", 1);
    Preferences::Default().Save();
    EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("Sound", 0), 1);
    Preferences::ResetDefault();
    DataDirectory::SetOverride({});
}

/*
 * Checks that a key-value store kept in one JSON file gives back what was saved, and that stored
 * content it cannot use is kept beside the file. The fixture gives each test a fresh folder; a
 * test either saves through one store and reads through a second on the same path, or writes raw
 * text first and opens a store on it. Returned values, captured log messages and copies in the
 * folder are then compared. The last test kills a writing child process again and again.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/engine/data/JsonTestRecords.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

namespace {

class SaveStoreTest : public testing::Test {
protected:
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    int CorruptCopies() const {
        int n = 0;
        for (auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            n += entry.path().filename().string().starts_with("save.json.corrupt-") ? 1 : 0;
        }
        return n;
    }

    // folder has to stay declared before path: members are built in declaration order, and path is
    // made from folder.
    TemporaryFolder folder;
    std::filesystem::path path = folder / "save.json";
};

Progress Sample() {
    Progress p;
    p.Level = 12;
    // 2^64 - 1 fits neither a signed 64-bit integer nor a double, which would round it to
    // 18446744073709551616, so it comes back equal only if it is kept as an unsigned integer all
    // the way.
    p.Big = std::numeric_limits<std::uint64_t>::max();
    p.Ratio = 0.1f;
    p.Card = Suit::Clubs;
    p.When = DateTime(2025, 3, 14, 15, 9, 26, 535);
    p.Options.Thresholds = {1, 2, 3};
    p.Items = {{"sword", 1}, {"coin", 99}};
    p.Floats = {1.0f / 3, -0.0f, 3.4028235e38f};
    p.Counts = {{1, 100}, {-2, 200}};
    p.V3 = {0.5f, -1, 2};
    return p;
}

}  // namespace

TEST_F(SaveStoreTest, SavedValuesAreReadBackFromTheFile) {
    {
        SaveStore store(path);
        store.Save("Progress", Sample());
        store.Save("Best", std::uint64_t{18446744073709551615u});
        store.Save("Counts", std::map<int, int>{{3, 9}});
        // At 10,000,000 ticks a second this is 0.1234567 s; a store that kept whole milliseconds
        // would give back 1230000 ticks.
        store.Save("Last", DateTime::FromTicks(1234567));
    }
    SaveStore store(path);
    EXPECT_EQ(store.Load("Progress", Progress{}), Sample());
    EXPECT_EQ(store.Load("Best", std::uint64_t{0}), 18446744073709551615u);
    EXPECT_EQ(store.Load("Counts", std::map<int, int>{}), (std::map<int, int>{{3, 9}}));
    EXPECT_EQ(store.Load("Last", DateTime()), DateTime::FromTicks(1234567));
    EXPECT_EQ(store.Load("Absent", 5), 5);
}

TEST_F(SaveStoreTest, KeysCanBeDeletedOneByOneOrWithTheFile) {
    SaveStore store(path);
    store.Save("A", 1);
    store.Save("B", 2);
    EXPECT_TRUE(store.HasKey("A"));
    store.DeleteKey("A");
    EXPECT_FALSE(store.HasKey("A"));
    // A second store on the same path sees the deletion while the first is still alive, so a
    // change must reach the file at once and not when the store is destroyed.
    EXPECT_FALSE(SaveStore(path).HasKey("A"));
    EXPECT_TRUE(SaveStore(path).HasKey("B"));
    store.DeleteFile();
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_FALSE(std::filesystem::exists(path));
    store.Save("C", 3);
    EXPECT_EQ(SaveStore(path).Load("C", 0), 3);
}

TEST_F(SaveStoreTest, WrongFieldsKeepTheirDefaultsAndOtherKeysAreKept) {
    WriteFile(R"({"Progress": {"Level": "x", "Coins": 5, "Items": [{"Name": 3, "Count": 4}]},
                  "Name": "n", "Broken": "not a record", "Count": 2.5})");
    SaveStore store(path);
    LogCapture log;
    Progress expected;
    expected.Coins = 5;
    expected.Items = {{"", 4}};
    EXPECT_EQ(store.Load("Progress", Progress{}), expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"Progress\", field \"Level\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"Progress\", field \"Items[0].Name\""));
    EXPECT_EQ(store.Load("Name", std::string()), "n");

    log.Clear();
    Item fallback{"fallback", 1};
    EXPECT_EQ(store.Load("Broken", fallback), fallback);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"Broken\": expected an object"));
    // 2.5 is refused rather than cut to 2, so the caller's default of 7 comes back.
    EXPECT_EQ(store.Load("Count", 7), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"Count\": expected an integer"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(CorruptCopies(), 0);
}

TEST_F(SaveStoreTest, ADamagedEnumerationValueTakesItsDefaultWithAWarningNamingIt) {
    struct Case {
        const char* what;
        const char* stored;
        std::function<void(SaveStore&)> check;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"a field of a record", R"({"Progress": {"Card": 9, "Level": 4}})",
         [](SaveStore& store) {
             Progress read = store.Load("Progress", Progress{});
             EXPECT_EQ(read.Card, Suit::Hearts);
             EXPECT_EQ(read.Level, 4) << "the rest of the record is kept";
         },
         "key \"Progress\", field \"Card\""},
        {"a value of its own", R"({"Suit": -1})",
         [](SaveStore& store) { EXPECT_EQ(store.Load("Suit", Suit::Spades), Suit::Spades); }, "key \"Suit\""},
        {"an element of a list", R"({"Suits": [2, 3, 1]})",
         [](SaveStore& store) {
             // From [2, 3, 1] the 2 and the 1 become Clubs and Spades and the 3 is dropped, so the
             // result is shorter than the stored list. The warning's [1] is the position in the
             // stored list.
             EXPECT_EQ(store.Load("Suits", std::vector<Suit>{}), (std::vector<Suit>{Suit::Clubs, Suit::Spades}))
                 << "left out, not turned into the first value";
         },
         "key \"Suits\", field \"[1]\""},
    };
    for (const Case& c : cases) {
        WriteFile(c.stored);
        SaveStore store(path);
        LogCapture log;
        c.check(store);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.named)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a value of the enumeration")) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.what;
    }
}

TEST_F(SaveStoreTest, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    // The first is cut off and the second is not text; the third is valid JSON but an array, and
    // the store needs an object at the top.
    const char* contents[] = {R"({"Progress": {"Level": 3, "Co)", "\x01\x02garbage\xff", "[]"};
    int copies = 0;
    for (const char* text : contents) {
        WriteFile(text);
        LogCapture log;
        SaveStore store(path);
        EXPECT_FALSE(store.HasKey("Progress")) << text;
        // The folder is not emptied between rounds, so the total must grow by exactly one each
        // time, even when two rounds fall within the same second.
        EXPECT_EQ(CorruptCopies(), ++copies) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json.corrupt-")) << text;
        store.Save("Fresh", 1);
        EXPECT_EQ(SaveStore(path).Load("Fresh", 0), 1) << text;
    }
}

TEST_F(SaveStoreTest, WhatAReadCouldNotTakeIsKeptInACopyBeforeTheNextSaveReplacesIt) {
    // The copy is named by the engine clock, as a damaged file is.
    Clock::Set(std::make_shared<ManualClock>(DateTime(2031, 1, 2, 3, 4, 5).Ticks()));
    struct Case {
        const char* what;
        const char* stored;
        std::function<void(SaveStore&)> read;
        bool copied;
    };
    // The loss is noticed by reading: the same stored 2.5 leads to a copy when it was loaded as an
    // int and to none when nobody asked for the key.
    const std::vector<Case> cases = {
        {"a field of the wrong type", R"({"Progress": {"Level": "x", "Coins": 5}})",
         [](SaveStore& store) { store.Load("Progress", Progress{}); }, true},
        {"an element of a list", R"({"Suits": [2, 3, 1]})",
         [](SaveStore& store) { store.Load("Suits", std::vector<Suit>{}); }, true},
        {"a whole value", R"({"Count": 2.5})", [](SaveStore& store) { store.Load("Count", 0); }, true},
        {"everything read", R"({"Count": 2})", [](SaveStore& store) { store.Load("Count", 0); }, false},
        {"an unreadable key never read", R"({"Count": 2.5})", [](SaveStore&) {}, false},
    };
    for (const Case& c : cases) {
        // The clock stands still, so a copy left by an earlier case would have the same name as
        // this one's and would be counted too.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        WriteFile(c.stored);
        SaveStore store(path);
        LogCapture log;
        c.read(store);
        EXPECT_EQ(CorruptCopies(), 0) << c.what << ": nothing is copied before a save";
        // Two saves in a row: the first has to make the copy, the second must not add another.
        EXPECT_TRUE(store.Save("Other", 1)) << c.what;
        EXPECT_TRUE(store.Save("Other", 2)) << c.what;
        auto copy = folder / "save.json.corrupt-20310102T030405Z";
        EXPECT_EQ(CorruptCopies(), c.copied ? 1 : 0) << c.what << ": one copy, at the first save";
        if (c.copied) {
            EXPECT_EQ(AtomicFile::Read(copy), c.stored) << c.what;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, copy.string())) << c.what;
        }
        EXPECT_EQ(SaveStore(path).Load("Other", 0), 2) << c.what;
    }
    Clock::Set(nullptr);
}

TEST_F(SaveStoreTest, SaveSaysWhetherTheValueReachedTheDisk) {
    // A name so long that nothing longer can be made beside it: no copy, no temporary file, even for root.
    auto longPath = folder / (std::string(240, 's') + ".json");
    struct Case {
        const char* what;
        std::filesystem::path file;
        const char* stored;  // null: no file
        std::function<void(SaveStore&)> before;
        bool written;
    };
    // The long name has 240 + 5 = 245 characters, within the usual limit of 255, so the file
    // itself can be made. With .corrupt- and a 16-character time stamp it would need 270, so no
    // copy can.
    const std::vector<Case> cases = {
        {"a plain save", path, nullptr, [](SaveStore&) {}, true},
        {"a temporary file that cannot be made", path, nullptr,
         [this](SaveStore&) { std::filesystem::create_directory(folder / "save.json.tmp"); }, false},
        {"a damaged file that cannot be moved aside", longPath, "{\"A\": ", [](SaveStore&) {}, false},
        {"a copy of an unread value that cannot be made", longPath, R"({"A": "one"})",
         [](SaveStore& store) { store.Load("A", 0); }, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        if (c.stored) std::ofstream(c.file) << c.stored;
        SaveStore store(c.file);
        c.before(store);
        LogCapture log;
        EXPECT_EQ(store.Save("A", 1), c.written) << c.what;
        if (!c.written) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string())) << c.what;
            // Read gives no value for a missing file, so where nothing was stored a failed save
            // must not leave a file behind either.
            EXPECT_EQ(AtomicFile::Read(c.file), c.stored ? std::optional<std::string>(c.stored) : std::nullopt)
                << c.what << ": the file is as it was";
        }
    }
}

TEST_F(SaveStoreTest, AnUnusableDirectoryLogsAndGoesOnInMemory) {
    std::ofstream(folder / "file") << "in the way";
    SaveStore store(folder / "file" / "save.json");
    LogCapture log;
    EXPECT_FALSE(store.Save("A", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "file" / "save.json").string()));
    EXPECT_EQ(store.Load("A", 0), 1);
}

TEST_F(SaveStoreTest, TheDefaultStoreLivesInTheDataDirectory) {
    DataDirectory::SetOverride(folder / "data");
    SaveStore::ResetDefault();
    SaveStore::Default().Save("A", 4);
    EXPECT_EQ(SaveStore::Default().Path(), folder / "data" / "save.json");
    EXPECT_EQ(SaveStore(folder / "data" / "save.json").Load("A", 0), 4);
    // Both settings outlive the test and the folder does not, so a later user of Default() would
    // otherwise be sent to a deleted path.
    SaveStore::ResetDefault();
    DataDirectory::SetOverride({});
}

namespace {

// Generation numbers the write and the Payload elements are derived from it, so a value pieced
// together from two writes can be recognised.
struct Bulk {
    std::uint64_t Generation = 0;
    std::vector<std::int64_t> Payload;
    void VisitFields(FieldVisitor& v) {
        Field(v, "Generation", Generation);
        Field(v, "Payload", Payload);
    }
};

}  // namespace

// A process killed while it writes must leave the file with one complete earlier value, never a mix.
TEST_F(SaveStoreTest, AWriterKilledMidWriteLeavesTheLastCompleteValue) {
    constexpr std::size_t Size = 50000;
    // Generation 3 fills the payload with 3000000021. Six rounds of at most 1000 writes reach at
    // most 6000 * Stamp, about 6e12, far inside 64 bits.
    constexpr std::int64_t Stamp = 1'000'000'007;
    {
        // Generation 0 with zeros is 0 * Stamp, so the checks below hold even if the first child
        // is killed before it has saved anything.
        Bulk first;
        first.Payload.assign(Size, 0);
        SaveStore(path).Save("Bulk", first);
    }
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> delayMicroseconds(1000, 50000);
    std::uint64_t lastGeneration = 0;
    for (int round = 0; round < 6; ++round) {
        pid_t child = ::fork();
        // A failed fork gives -1, and kill(-1, SIGKILL) would go to every process this user may
        // signal, so the test must stop here.
        ASSERT_GE(child, 0);
        // The child goes on from the generation in the file and leaves through _exit, which skips
        // destructors: a normal return would remove the parent's folder and run the remaining
        // tests a second time.
        if (child == 0) {
            SaveStore store(path);
            Bulk bulk = store.Load("Bulk", Bulk{});
            for (int i = 0; i < 1000; ++i) {
                ++bulk.Generation;
                bulk.Payload.assign(Size, static_cast<std::int64_t>(bulk.Generation) * Stamp);
                store.Save("Bulk", bulk);
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before the file is read. A child that had already
        // finished its 1000 writes keeps its process id until then, so the kill cannot reach
        // another process.
        int status = 0;
        ::waitpid(child, &status, 0);

        // The raw text is examined, since opening a store would move a damaged file aside and
        // start empty.
        std::optional<std::string> text = AtomicFile::Read(path);
        ASSERT_TRUE(text) << "round " << round;
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "round " << round << ": the file is not whole";
        Bulk bulk;
        JsonReadContext context;
        FromJson(parsed.at("Bulk"), bulk, context);
        ASSERT_EQ(bulk.Payload.size(), Size);
        const auto expected = static_cast<std::int64_t>(bulk.Generation) * Stamp;
        EXPECT_EQ(std::count(bulk.Payload.begin(), bulk.Payload.end(), expected), static_cast<long>(Size));
        // Equal is allowed, as the kill may come before the child's first save of the round.
        EXPECT_GE(bulk.Generation, lastGeneration);
        lastGeneration = bulk.Generation;
    }
    EXPECT_EQ(CorruptCopies(), 0);
}

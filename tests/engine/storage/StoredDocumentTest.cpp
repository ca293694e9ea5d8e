/*
 * Exercises a JSON document kept at one path: data is changed in memory through Data(), reaches
 * the disk with Write() and goes away with Remove(). Several tests put something unusable at the
 * path first, open a document on it, and check that the document starts empty, that the old
 * content survives beside the path under a new name, and that the log names it. Where the old
 * content cannot be moved, writing must be refused until Remove() is called.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredDocument.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

namespace {

// Directory iteration has no fixed order, so callers must not take the last entry for the newest.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("doc.json.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

// {"Key": [[...]]}, an object and arrays nested the given number of levels in all.
std::string Nested(int levels) {
    // Nested(3) gives {"Key": [[]]}: the object is one level and the two arrays are the others.
    // levels must be at least 1, as levels - 1 is turned into an unsigned length.
    return "{\"Key\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

}  // namespace

TEST(StoredDocument, WrittenDataIsReadBackByANewInstance) {
    TemporaryFolder folder;
    {
        StoredDocument document(folder / "doc.json");
        document.Data()["Key"] = {{"Level", 3}};
        ASSERT_TRUE(document.Write());
    }
    StoredDocument document(folder / "doc.json");
    EXPECT_EQ(document.Data()["Key"]["Level"], 3);
    document.Remove();
    EXPECT_TRUE(document.Data().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.json"));
}

TEST(StoredDocument, AnUnreadableFileIsKeptAsideAndTheDocumentStartsEmpty) {
    // Besides broken text this has [1, 2, 3], which parses but is not an object, and an empty
    // file, which counts as unreadable and not as a new document.
    const std::string contents[] = {"{\"Key\": {\"Level\": 3", "\x89PNG garbage \xff\xfe", "[1, 2, 3]", "",
                                    // Valid, but no value is stored that deep, and writing it back would recurse.
                                    Nested(StoredDocument::MaxDepth + 1), Nested(100000)};
    TemporaryFolder folder;
    auto path = folder / "doc.json";
    std::size_t expectedAside = 0;
    for (const std::string& text : contents) {
        std::ofstream(path, std::ios::binary) << text;
        LogCapture log;
        StoredDocument document(path);
        EXPECT_TRUE(document.Data().empty()) << text;
        auto aside = SetAside(folder.Path());
        // Files set aside in the same second get distinct names: none is overwritten.
        ASSERT_EQ(aside.size(), ++expectedAside) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string())) << text;
        bool namesNewFile = false;
        // The folder still holds the files of earlier rounds, so this round's is found by its
        // content, and that same file has to be the one named in the log.
        for (auto& p : aside) namesNewFile |= log.Contains(LogLevel::Error, p.string()) && AtomicFile::Read(p) == text;
        EXPECT_TRUE(namesNewFile) << text;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(document.Write()) << text;
        std::filesystem::remove(path);
    }
}

TEST(StoredDocument, AFileNestedAsDeepAsAllowedIsReadAndWrittenBack) {
    TemporaryFolder folder;
    auto path = folder / "doc.json";
    std::ofstream(path) << Nested(StoredDocument::MaxDepth);
    StoredDocument document(path);
    ASSERT_TRUE(document.Data().contains("Key"));
    EXPECT_TRUE(SetAside(folder.Path()).empty());
    EXPECT_TRUE(document.Write());
    EXPECT_EQ(StoredDocument(path).Data(), nlohmann::json::parse(Nested(StoredDocument::MaxDepth)));
}

TEST(StoredDocument, AFileThatIsThereButCannotBeReadIsKeptAsideAndTheNextSaveReplacesNothing) {
    // Both fail to read for root too, unlike a file without read permission.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // Looks at the moved entry under its new name. The link stores the relative target
        // doc.json, so after the move it points at whatever is written there next; is_symlink
        // looks at the link itself and does not follow it.
        std::function<bool(const std::filesystem::path&)> kept;
    };
    const std::vector<Case> cases = {
        {"a folder in its place",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directory(p);
             std::ofstream(p / "inside") << "keep me";
         },
         [](const std::filesystem::path& p) { return AtomicFile::Read(p / "inside") == "keep me"; }},
        {"a link that leads to itself",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
         [](const std::filesystem::path& p) { return std::filesystem::is_symlink(p); }},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        auto path = folder / "doc.json";
        c.make(path);
        LogCapture log;
        StoredDocument document(path);
        EXPECT_TRUE(document.Data().empty()) << c.what;
        auto aside = SetAside(folder.Path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_TRUE(c.kept(aside[0])) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string())) << c.what;

        document.Data()["Key"] = 1;
        EXPECT_TRUE(document.Write()) << c.what;
        EXPECT_EQ(StoredDocument(path).Data()["Key"], 1) << c.what;
        // Checked again after the write, which must create a new file and leave what was moved
        // aside untouched.
        EXPECT_TRUE(c.kept(aside[0])) << c.what;
    }
}

TEST(StoredDocument, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    TemporaryFolder folder;
    // A name so long that no longer name can be made beside it: the file cannot be moved aside, even by root.
    auto path = folder / (std::string(240, 'd') + ".json");
    std::ofstream(path) << "{\"Key\": {\"Level\": 3";
    LogCapture log;
    StoredDocument document(path);
    EXPECT_TRUE(document.Data().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "will not save over it"));

    // Without this the message from opening could satisfy the check after Write().
    log.Clear();
    document.Data()["Key"] = 1;
    EXPECT_FALSE(document.Write());
    EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    EXPECT_EQ(AtomicFile::Read(path), "{\"Key\": {\"Level\": 3") << "the old save is still there";

    document.Remove();
    EXPECT_TRUE(document.Write()) << "once the file was deleted on purpose, saving goes on";
}

TEST(StoredDocument, AFileSetAsideIsNamedByTheEngineClock) {
    Clock::Set(std::make_shared<ManualClock>(DateTime(2031, 1, 2, 3, 4, 5).Ticks()));
    TemporaryFolder folder;
    auto path = folder / "doc.json";
    // The clock does not move between the rounds, so the second file would get the name of the
    // first; the suffix -1 keeps both.
    for (const char* expected : {"doc.json.corrupt-20310102T030405Z", "doc.json.corrupt-20310102T030405Z-1"}) {
        std::ofstream(path) << "{";
        LogCapture log;
        // Data() is called so that the file has certainly been read by the time its new name is
        // checked.
        StoredDocument(path).Data();
        EXPECT_TRUE(std::filesystem::exists(folder / expected)) << expected;
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / expected).string())) << expected;
    }
    Clock::Set(nullptr);
}

TEST(StoredDocument, WhatAWriteCutShortLeftBehindIsRemovedAtFirstUse) {
    TemporaryFolder folder;
    auto path = folder / "doc.json";
    std::ofstream(path) << R"({"Key": 1})";
    // The two files hold different numbers, 1 and 2, so the check on Key shows which was read; the
    // cut-off one must be dropped and not set aside as a damaged save.
    std::ofstream(folder / "doc.json.tmp") << R"({"Key": 2, "Ha)";
    LogCapture log;
    StoredDocument document(path);
    EXPECT_EQ(document.Data()["Key"], 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.json.tmp"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder / "doc.json.tmp").string()));
    EXPECT_TRUE(SetAside(folder.Path()).empty());
}

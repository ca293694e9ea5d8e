/*
 * Checks that a file write either replaces the whole content or leaves the old content alone, and
 * that failures are logged. Writing goes through a temporary file beside the target, so the tests
 * also look at what remains in the folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

namespace {

// Reads the raw bytes without AtomicFile, so a write can be checked independently of its own
// reader.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TemporaryFolder folder;
    auto path = folder / "file.json";
    // The long text comes first so that a leftover tail would show if the short one were merely
    // written over its start.
    ASSERT_TRUE(AtomicFile::Write(path, std::string(100000, 'a')));
    ASSERT_TRUE(AtomicFile::Write(path, "short"));
    EXPECT_EQ(Contents(path), "short");
    EXPECT_EQ(AtomicFile::Read(path), "short");
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder.Path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, ReadOfAMissingFileIsNothingAndSilent) {
    TemporaryFolder folder;
    LogCapture log;
    EXPECT_EQ(AtomicFile::Read(folder / "missing.json"), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AtomicFile, FailuresAreLoggedWithThePathAndKeepTheOldFile) {
    TemporaryFolder folder;
    auto path = folder / "file.json";
    ASSERT_TRUE(AtomicFile::Write(path, "old"));
    // A folder where the temporary file would go makes the write fail even for root.
    std::filesystem::create_directory(folder / "file.json.tmp");
    // Capturing starts after the setup, and each Clear below keeps an earlier error from
    // satisfying a later check.
    LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(path, "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Is a directory"));
    EXPECT_EQ(Contents(path), "old");

    log.Clear();
    // Write doesn't create missing parent folders.
    EXPECT_FALSE(AtomicFile::Write(folder / "no-such-folder" / "file.json", "text"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such file or directory"));

    log.Clear();
    // A folder can't be read as a file, so this gives nothing like a missing file does, but with
    // an error in the log.
    EXPECT_EQ(AtomicFile::Read(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.Path().string()));
}

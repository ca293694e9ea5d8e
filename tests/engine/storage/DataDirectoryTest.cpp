/*
 * Checks which source decides the data directory: the override, then the program's own variable,
 * then XDG_DATA_HOME, then HOME. Each case sets the three variables through scoped guards, asks
 * for the path and compares it with one inside a temporary folder. Asking for the path also
 * creates the folder, and a failure to do so is logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/events/Log.h"
#include "engine/storage/DataDirectory.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
        // The old value is copied into a string before Set runs, because changing the environment
        // can invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(previous); }

private:
    // No value removes the variable, so one that was absent before the test is absent again
    // afterwards.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name;
    std::optional<std::string> previous;
};

class DataDirectoryTest : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the override is cleared while
    // the folder object still exists.
    ~DataDirectoryTest() override { DataDirectory::SetOverride({}); }
    TemporaryFolder folder;
};

}  // namespace

TEST_F(DataDirectoryTest, OverrideThenOwnVariableThenXdgThenHome) {
    struct Case {
        const char* label;
        bool override;
        std::optional<std::string> own, xdg, home;
        std::filesystem::path expected;  // relative to the test's folder
    };
    const std::string root = folder.Path().string();
    // The override and the own variable are used as they stand, while the XDG and HOME routes add
    // "spycity". A relative XDG value is skipped, so that case falls through to
    // .local/share/spycity under HOME.
    const Case cases[] = {
        {"override wins", true, root + "/own", root + "/xdg", root, "flag"},
        {"own variable", false, root + "/own", root + "/xdg", root, "own"},
        {"empty own variable is unset", false, "", root + "/xdg", root, "xdg/spycity"},
        {"xdg", false, std::nullopt, root + "/xdg", root, "xdg/spycity"},
        {"relative xdg is ignored", false, std::nullopt, "relative", root, ".local/share/spycity"},
        {"home", false, std::nullopt, std::nullopt, root, ".local/share/spycity"},
    };
    for (const Case& c : cases) {
        // The guards last for one pass of the loop, so no case sees the variables of the one
        // before.
        ScopedEnvironment own("SPYCITY_DATA_DIR", c.own), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        DataDirectory::SetOverride(c.override ? folder / "flag" : std::filesystem::path());
        std::filesystem::path path = DataDirectory::Path();
        EXPECT_EQ(path, folder.Path() / c.expected) << c.label;
        EXPECT_TRUE(std::filesystem::is_directory(path)) << c.label;
    }
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeCreatedIsLoggedWithItsPath) {
    std::ofstream(folder / "file") << "in the way";
    DataDirectory::SetOverride(folder / "file" / "data");
    LogCapture log;
    // The path is returned even though the folder couldn't be created, so a caller can't take a
    // returned path as proof that it exists.
    EXPECT_EQ(DataDirectory::Path(), folder / "file" / "data");
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "file" / "data").string()));
}

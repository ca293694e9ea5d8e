// Runs the spycity binary as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProcessResult {
    int exitCode;
    std::string output;
};

ProcessResult Spycity(const std::string& arguments) {
    std::string command = std::string(SPYCITY_BINARY) + " " + arguments + " 2>&1";
    ProcessResult run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("spycity-test-") + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

TEST(HeadlessRun, RunsTheFirstSceneForTheFramesAndExitsCleanly) {
    std::string data = TempDir("run");
    ProcessResult run = Spycity("--headless --frames 30 --seed 7 --data-dir " + data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Starting scene 'Boot', 30 frames"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, ArgumentsAreCheckedAndHelpListsTheFlags) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {"--help", 0, "--data-dir"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames -3", 2, "--frames takes a whole number"},
        {"--seed banana", 2, "--seed takes a whole number"},
        {"--fly", 2, "unknown option '--fly'"},
        {"--headless --frames 1 --content /nonexistent", 1, "/nonexistent/manifest.json"},
    };
    for (const Case& c : cases) {
        ProcessResult run = Spycity(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(HeadlessRun, ARunThatLoggedErrorsSaysHowMany) {
    std::string data = TempDir("broken");
    ProcessResult run = Spycity("--headless --frames 5 --data-dir " + data + " --content " SPYCITY_TEST_DATA_DIR "/broken-content");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("NoSuchType"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("The run logged 1 error."), std::string::npos) << run.output;
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, TheFirstRunSavesTheDefaultRecordAndASecondRunKeepsIt) {
    std::string data = TempDir("save");
    ProcessResult first = Spycity("--headless --frames 120 --data-dir " + data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string saved = read(data + "/save.json");
    ASSERT_NE(saved.find("\"progress\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"CurrentLevelNumber\": 1"), std::string::npos) << saved;
    ProcessResult second = Spycity("--headless --frames 120 --data-dir " + data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(read(data + "/save.json"), saved);
    std::filesystem::remove_all(data);
}

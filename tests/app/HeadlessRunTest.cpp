// Runs the spycity binary as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "tests/app/RunSpycity.h"
#include "tests/engine/storage/TemporaryFolder.h"

namespace {

// Starts the game as a separate process and judges it by its exit code, the text it printed and
// the files it left behind. Spycity hands back the code and the output, which the tests search for
// fixed phrases, while Read and StatesEntered turn files and the log into values that can be
// compared. State passes between runs only through the data directory: runs given the same folder
// continue from each other's saves, so their order matters, and a fresh TemporaryFolder gives a
// first run. Most checks append the output, so a failure shows what the game said.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened gives an empty string, just like an empty file, so callers
    // check for emptiness or parse without exceptions.
    text << in.rdbuf();
    return text.str();
}

// The game states the run entered, in order, from its log.
std::vector<std::string> StatesEntered(const std::string& output) {
    std::vector<std::string> states;
    std::istringstream lines(output);
    const std::string prefix = "[info] Game state: ";
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can only match at the start of the line, so a line
        // that merely mentions the phrase further in is not counted. "[info] Game state:
        // IntroState" adds "IntroState". A state entered twice in a row is listed twice.
        if (line.rfind(prefix, 0) == 0) states.push_back(line.substr(prefix.size()));
    }
    return states;
}

}  // namespace

TEST(HeadlessRun, RunsTheFirstSceneForTheFramesAndExitsCleanly) {
    TemporaryFolder data;
    ProcessResult run = Spycity("--headless --frames 30 --seed 7 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Starting scene 'Boot', 30 frames"), std::string::npos) << run.output;
    // The exit code cannot stand in for this check: a run that logs errors still exits with 0, as
    // ARunThatLoggedErrorsSaysHowMany shows.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(HeadlessRun, ARunThatQuitsWhileTheStartUpStillLoadsExitsCleanly) {
    // Each count ends the run with a different start-up load in flight (the first scene, the initial scene,
    // the UI's templates); under the sanitizers whatever such a load kept alive fails the run at exit.
    for (int frames : {0, 1, 2, 3}) {
        // A new folder for each count keeps every run a first run; a shared one could hand a later
        // count the save of an earlier one and change what its start-up loads.
        TemporaryFolder data;
        ProcessResult run = Spycity("--headless --frames " + std::to_string(frames) + " --data-dir " + data.Path().string());
        // A leak reported at exit turns the exit code non-zero, which is how this line notices it.
        EXPECT_EQ(run.exitCode, 0) << frames << " frames\n" << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << frames << " frames\n" << run.output;
    }
}

TEST(HeadlessRun, ARunWhoseFinalSaveFailedSaysSoLastAndExitsWithAnError) {
    TemporaryFolder data;
    const std::filesystem::path notAFolder = data / "a-file";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // game starts. A regular file where a folder is expected leaves the game nowhere to put its
    // save.
    std::ofstream(notAFolder) << "not a folder";
    struct Case {
        std::string dataDir;
        int exitCode;
        bool saysSaveFailed;
    };
    // The second case is the control: its folder does not exist yet either, but it can be created,
    // so the same command must end with 0 and without the message.
    const Case cases[] = {
        {notAFolder.string(), 1, true},
        {(data / "fine").string(), 0, false},
    };
    const std::string says = "The final save on the loss of focus failed";
    for (const Case& c : cases) {
        ProcessResult run = Spycity("--headless --frames 600 --data-dir " + c.dataDir);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.dataDir << "\n" << run.output;
        // Drops the trailing newlines, then the next step keeps what follows the last newline
        // left. "a\nb\n\n" becomes "a\nb" and then "b". When a search finds nothing, npos + 1
        // wraps to 0, so empty output gives an empty line and a single line is kept whole.
        std::string last = run.output.substr(0, run.output.find_last_not_of('\n') + 1);
        last = last.substr(last.find_last_of('\n') + 1);
        // Compares two truths, so the message must close the failed run and must not close the
        // good one. A message printed earlier, with other lines after it, does not count.
        EXPECT_EQ(last.find(says) != std::string::npos, c.saysSaveFailed) << c.dataDir << "\nlast line: " << last;
    }
}

TEST(HeadlessRun, ArgumentsAreCheckedAndHelpListsTheFlags) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string says;
    };
    // A command line that is refused exits with 2, content that cannot be loaded with 1, and help
    // with 0. The '' reaches the game as an empty argument because the command goes through a
    // shell. 1e12 is a well-formed number, yet it gets the same answer as "soon", so the range is
    // checked as well as the syntax.
    const Case cases[] = {
        {"--help", 0, "--data-dir"},
        {"--frames", 2, "--frames needs a value"},
        {"--frames -3", 2, "--frames takes a whole number"},
        {"--seed banana", 2, "--seed takes a whole number"},
        {"--fly", 2, "unknown option '--fly'"},
        {"--clock-offset soon", 2, "--clock-offset takes a number of seconds"},
        {"--clock-offset 1e12", 2, "--clock-offset takes a number of seconds"},
        {"--headless --frames 1 --data-dir ''", 2, "--data-dir needs a folder, not an empty text"},
        {"--headless --frames 1 --content /nonexistent", 1, "/nonexistent/manifest.json"},
        {"--bot --max-minutes 0", 2, "--max-minutes takes a number of game minutes above 0"},
        {"--bot --max-minutes soon", 2, "--max-minutes takes a number"},
        {"--bot --bot-regions 0", 2, "--bot-regions takes a whole number of regions from 1"},
        {"--bot --bot-regions two", 2, "--bot-regions takes a whole number"},
        {"--bot --input walk.json", 2, "--bot plays by itself and takes no --input script"},
    };
    for (const Case& c : cases) {
        ProcessResult run = Spycity(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        // Looks only for a fragment, so the rest of the wording can change freely. It may come
        // from either stream, since Spycity merges stderr into the output.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(HeadlessRun, ARunThatLoggedErrorsSaysHowMany) {
    TemporaryFolder data;
    ProcessResult run = Spycity("--headless --frames 5 --data-dir " + data.Path().string() +
                                " --content " SPYCITY_TEST_DATA_DIR "/broken-content");
    // Broken content is logged and the run carries on to its last frame, so the code stays 0 and
    // only the closing count tells the user.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("NoSuchType"), std::string::npos) << run.output;
    // The full stop after "error" pins the count to exactly one: neither "2 errors" nor "11
    // errors" would match.
    EXPECT_NE(run.output.find("The run logged 1 error."), std::string::npos) << run.output;
}

TEST(HeadlessRun, TheFirstRunPlaysIntoMainSavesTheDefaultRecordAndASecondRunKeepsIt) {
    TemporaryFolder data;  // empty: a first run, whose intro waits for a tap on its button
    // Kept apart from the input script so that the second run repeats the same command on the same
    // folder without the tap.
    const std::string run = "--headless --frames 600 --data-dir " + data.Path().string();
    ProcessResult first = Spycity(run + " --input " SPYCITY_TEST_DATA_DIR "/input/intro-tap.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    // The whole list is compared, so an additional, missing or repeated state fails as well as a
    // wrong order.
    EXPECT_EQ(StatesEntered(first.output),
              (std::vector<std::string>{"BootstrapState", "InitializationState", "IntroState", "LevelLoopState"}))
        << first.output;
    EXPECT_NE(first.output.find("After 600 frames the active scene is 'Main'."), std::string::npos) << first.output;

    // What the store writes for a new player's record, through the same serialization, once the intro played,
    // the first region's start was reported, the spy stood still at the city's initial spawn point and the
    // first quest became available; beside it, each of the ten choice givers' countdowns, none running.
    TemporaryFolder reference;
    PlayerProgress played(1);
    played.IsIntroPlayed = true;
    played.Areas->IsFirstAreaStarted = true;
    played.Quests->AddQuestData(QuestId::FirstRecruits)->State = Quest::State::Available;
    played.PlayerPosition = {30.0f, 0.0f, 18.0f};
    played.PlayerRotation = engine::Quaternion::Identity;
    // The expected record goes through the real store instead of being written out by hand, so a
    // change to the file format alters both sides and this test keeps checking the values only.
    engine::SaveStore(reference / "save.json").Save(PlayerProgressManager::ProgressKey, played);
    // Must be read before the second run, which may write the same file again.
    const std::string saved = Read(data / "save.json");
    ASSERT_FALSE(saved.empty()) << "the loss of focus at the end saves";
    // Comparing parsed JSON ignores spacing and the order of the keys. The countdowns have to be
    // added here because the reference store was given the progress record alone.
    nlohmann::json expected = nlohmann::json::parse(Read(reference / "save.json"));
    for (int giver = 1; giver <= 10; ++giver) {
        // Adds TimerRealtime1 to TimerRealtime10. The library compares whole and floating-point
        // numbers by value, so it makes no difference whether the game writes 0 or 0.0.
        expected["TimerRealtime" + std::to_string(giver) + ".StartTime"] = 0;
        expected["TimerRealtime" + std::to_string(giver) + ".Duration"] = 0.0;
    }
    // Equality works both ways: a key that the game saves but that is not expected here fails too,
    // so anything new that a first run stores must be added above.
    EXPECT_EQ(nlohmann::json::parse(saved), expected) << saved;

    ProcessResult second = Spycity(run);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Compares the raw text, which is stricter than the parsed comparison above: the second run
    // must leave the file the same byte for byte.
    EXPECT_EQ(Read(data / "save.json"), saved);
}

namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // Opening truncates, so each script fully replaces the one before it, and the stream closes on
    // return, so the text is on disk before the game reads it.
    std::ofstream out(path);
    out << text;
}

}  // namespace

TEST(HeadlessRun, AnInputScriptIsCheckedWholeBeforeTheRunStarts) {
    struct Case {
        std::string script;
        std::string says;  // after the file's name
    };
    // Events are counted from 0: the misspelt "fnger" sits in the second event and is reported as
    // event 1, after a valid event 0. Unknown fields are refused rather than ignored, so a typing
    // mistake cannot silently change a script.
    const Case cases[] = {
        {"{\"events\": [", ": the input script is not valid JSON"},
        {"[]", ": field 'events' is missing"},
        {"{\"events\": {}}", ": field 'events' is a list of events"},
        {"{\"screen\": [0, 1920], \"events\": []}", ": field 'screen'"},
        {"{\"scren\": [1080, 1920], \"events\": []}", ": field 'scren' is not a field of an input script"},
        {"{\"events\": [3]}", ": event 0: an event is an object"},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"begin\", \"at\": [1, 2]}, {\"frame\": 2, \"touch\": \"end\", "
         "\"fnger\": 0}]}",
         ": event 1, field 'fnger' is not a field of an event"},
        {"{\"events\": [{\"frame\": 0, \"touch\": \"end\"}]}", ": event 0, field 'frame' is a whole number of 1 or more"},
        {"{\"events\": [{\"frame\": 1.5, \"touch\": \"end\"}]}", ": event 0, field 'frame'"},
        {"{\"events\": [{\"touch\": \"end\"}]}", ": event 0, field 'frame' is missing"},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"press\"}]}", ": event 0, field 'touch' is one of \"begin\""},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"begin\"}]}", ": event 0, field 'at' is missing"},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"move\", \"at\": [1]}]}", ": event 0, field 'at' is a screen point"},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"end\", \"finger\": -1}]}", ": event 0, field 'finger'"},
        {"{\"events\": [{\"frame\": 1}]}", ": event 0, field 'touch' or 'mouse' or 'key': an event has exactly one"},
        {"{\"events\": [{\"frame\": 1, \"touch\": \"end\", \"key\": \"press\"}]}", ": event 0, field 'touch' or 'mouse' or 'key'"},
        {"{\"events\": [{\"frame\": 1, \"mouse\": \"press\", \"button\": 3}]}", ": event 0, field 'button' is a whole number of 0 to 2"},
        {"{\"events\": [{\"frame\": 1, \"mouse\": \"move\"}]}", ": event 0, field 'at' is missing"},
        {"{\"events\": [{\"frame\": 1, \"mouse\": \"press\", \"finger\": 0}]}", ": event 0, field 'finger' does not belong to the mouse"},
        {"{\"events\": [{\"frame\": 1, \"key\": \"press\", \"code\": \"Banana\"}]}", ": event 0, field 'code' is not a key name"},
        {"{\"events\": [{\"frame\": 1, \"key\": \"press\"}]}", ": event 0, field 'code' is missing"},
        {"{\"events\": [{\"frame\": 1, \"key\": \"tap\", \"code\": \"T\"}]}", ": event 0, field 'key' is one of"},
    };
    TemporaryFolder folder;
    const std::filesystem::path script = folder / "bad.json";
    for (const Case& c : cases) {
        WriteText(script, c.script);
        ProcessResult run = Spycity("--headless --frames 5 --data-dir " + folder.Path().string() + " --input " +
                                    script.string());
        EXPECT_EQ(run.exitCode, 2) << c.script << "\n" << run.output;
        // The file's path is part of the expected text, so the message must name the script as
        // well as the field.
        EXPECT_NE(run.output.find(script.string() + c.says), std::string::npos) << c.script << "\n" << run.output;
        // This is what proves the order: the exit code alone would also fit a run that began to
        // play and stopped at the bad event.
        EXPECT_EQ(run.output.find("Starting scene"), std::string::npos) << c.script << "\n" << run.output;
    }
    // Neither a frame count nor a data directory is given, so this run depends on stopping at the
    // unreadable script.
    ProcessResult missing = Spycity("--headless --input " + (folder / "none.json").string());
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find((folder / "none.json").string() + " cannot be read"), std::string::npos)
        << missing.output;
}

TEST(HeadlessRun, AWalkOnAFreshDataDirectoryEndsInPlayWithASummary) {
    TemporaryFolder data;
    const std::filesystem::path summaryFile = data / "out.json";
    ProcessResult run = Spycity("--headless --frames 600 --data-dir " + data.Path().string() +
                                " --input " SPYCITY_TEST_DATA_DIR "/input/first-run-walk.json --summary " +
                                summaryFile.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // With exceptions turned off, malformed or missing text gives a discarded value, which is not
    // an object, so the next line fails with the file's text instead of the parser throwing.
    const nlohmann::json summary = nlohmann::json::parse(Read(summaryFile), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << Read(summaryFile);
    EXPECT_EQ(summary["frames"], 600);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_EQ(summary["activeScene"], "Main");
    EXPECT_EQ(summary["gameState"], "LevelLoopState");
    // Braces holding only pairs that start with a string become a JSON object. Comparing the whole
    // object means that a field added to the summary must be added here too.
    EXPECT_EQ(summary["input"], (nlohmann::json{{"initialised", true}, {"eventSystemOn", true}, {"controlOn", true}}))
        << "leaving start-up switches the event system on again; play switches control on";
    EXPECT_TRUE(summary["spy"].is_object()) << "the game factory's spy is handed over";
    // The four names form a JSON array, not an object, so their order counts as well.
    EXPECT_EQ(summary["effects"],
              (nlohmann::json{{"ready", true}, {"cached", {"Smoke", "ConfettiBlast", "FireworkBlueBlast", "HealBurst"}}}))
        << "every effect but the fireworks is prewarmed before Main";
    EXPECT_EQ(summary["sound"], (nlohmann::json{{"enabled", true}}));
    // The empty list is spelled out because empty braces would not produce an empty array.
    EXPECT_EQ(summary["vibration"], (nlohmann::json{{"enabled", true}, {"hapticsPlayed", nlohmann::json::array()}}));
    EXPECT_EQ(summary["currencies"], (nlohmann::json{{"Bills", 0}, {"Intel", 0}, {"Gems", 0}, {"Experience", 0}}));
    EXPECT_EQ(summary["upgrades"], (nlohmann::json{{"RecruitingSpeed", 1}, {"BackpackSize", 1},
                                                   {"MaxSimultaneousRecruitsCount", 1}, {"MovementSpeed", 1},
                                                   {"DisguiseStrength", 1}, {"RecruitingRange", 1}, {"MaxHealth", 1}}));
    EXPECT_FALSE(std::filesystem::exists(data / "out.json.tmp")) << "written through a temporary file and renamed";
    EXPECT_TRUE(std::filesystem::exists(data / "save.json")) << "the summary comes after the focus-loss save";
}

TEST(HeadlessRun, TheDebugMenuOpensByKeysItsLevelCommandsPlayAndClearingSavesMakesTheNextRunAFirstRun) {
    TemporaryFolder data;
    const std::filesystem::path summaryFile = data / "out.json";
    // Every call uses the same data folder, so each run starts from what the one before it left;
    // reordering the calls below changes their meaning. The summary goes to the same file each
    // time and is therefore read before the next run. An empty input name means no script at all.
    auto run = [&](const std::string& input) {
        ProcessResult result = Spycity("--headless --frames 1400 --seed 1 --data-dir " + data.Path().string() +
                                       (input.empty() ? std::string() : " --input " SPYCITY_TEST_DATA_DIR "/input/" + input) +
                                       " --summary " + summaryFile.string());
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // lambda has to return one.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        const nlohmann::json summary = nlohmann::json::parse(Read(summaryFile), nullptr, false);
        EXPECT_TRUE(summary.is_object()) << Read(summaryFile);
        return std::make_pair(result, summary);
    };

    // The intro's button; Complete, the menu closed, the completed window's claim; the menu again: Next level
    // twice, Lose, Restart, Show FPS.
    auto [played, first] = run("debug-menu.json");
    EXPECT_EQ(first["errors"], 0) << played.output;
    // After the claim's LevelLoadingState and LevelLoopState, the next two LevelLoopState entries
    // are the two Next level commands. Lose gives LevelFailedState and Restart the final
    // LevelLoopState.
    EXPECT_EQ(StatesEntered(played.output),
              (std::vector<std::string>{"BootstrapState", "InitializationState", "IntroState", "LevelLoopState",
                                        "LevelCompletedState", "LevelLoadingState", "LevelLoopState",
                                        "LevelLoopState", "LevelLoopState", "LevelFailedState", "LevelLoopState"}))
        << "the claim loads the next level";
    EXPECT_EQ(first["gameState"], "LevelLoopState");
    EXPECT_EQ(first["window"], "HUD");
    EXPECT_EQ(first["input"]["controlOn"], true) << "Restart gave control back after Lose";
    EXPECT_EQ(first["debugMenu"], (nlohmann::json{{"open", true}, {"fps", true}}));
    // Level_02 by the claim (number 2), Level_03, then the first level of the random run.
    EXPECT_EQ(first["levels"]["number"], 2);
    // Several levels have been played by now, so a count of one shows that the earlier ones did
    // not stay behind.
    EXPECT_EQ(first["levels"]["levelObjects"], 1);
    const int index = first["levels"]["index"];
    // Either random level is accepted, but the index and the name must belong together. The index
    // is kept to compare with the resumed run.
    EXPECT_TRUE((index == 4 && first["levels"]["level"] == "Level_R2") ||
                (index == 5 && first["levels"]["level"] == "Level_R3"))
        << first["levels"];
    // The leaderboard played: a first rank of 150 to 300, climbed by 2 to 8.
    ASSERT_TRUE(first["fakeLeaderboard"]["rank"].is_number_integer()) << first["fakeLeaderboard"];
    // The bounds combine the extremes: the best first rank with the largest climb is 150 - 8 =
    // 142, and the worst with the smallest is 300 - 2 = 298.
    EXPECT_GE(first["fakeLeaderboard"]["rank"], 142);
    EXPECT_LE(first["fakeLeaderboard"]["rank"], 298);

    auto [resumed, second] = run("");
    EXPECT_EQ(second["levels"]["index"], index) << "the place in the runs was saved";
    EXPECT_EQ(second["levels"]["number"], 2);
    // The first run ended with the menu open and the frame rate shown; neither carries over,
    // unlike the place in the levels.
    EXPECT_EQ(second["debugMenu"], (nlohmann::json{{"open", false}, {"fps", false}}));

    auto [cleared, third] = run("debug-clear-saves.json");
    EXPECT_NE(cleared.output.find("Saves are deleted!"), std::string::npos) << cleared.output;
    // The end of a run normally saves, as the tests above rely on, so the file's absence shows
    // that clearing also holds back that last save.
    EXPECT_FALSE(std::filesystem::exists(data / "save.json")) << "nothing written after the clearing";
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.json"));

    auto [fresh, fourth] = run("");
    // The index was 4 or 5 before the clearing, so 0 shows that the old progress is really gone.
    EXPECT_EQ(fourth["levels"]["index"], 0) << "a first run again";
    EXPECT_EQ(fourth["errors"], 0) << fresh.output;
}

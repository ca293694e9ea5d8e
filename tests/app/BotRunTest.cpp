// The bot plays the program as a user would: through input alone, on a fresh data directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/GameScripts/Missions/Core/MissionId.h"
#include "tests/app/RunSpycity.h"
#include "tests/engine/storage/TemporaryFolder.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The game's content with a few people standing in Arizona around the spy's first spawn point: the content
// that lists the people of the regions is not there yet. Documents are named relative to the manifest.
std::filesystem::path ContentWithPeople(const TemporaryFolder& folder) {
    const std::filesystem::path content = SPYCITY_CONTENT_DIR;
    const std::filesystem::path out = folder / "content";
    std::filesystem::create_directories(out);
    nlohmann::json manifest = ReadJson(content / "manifest.json");
    auto relocate = [&](nlohmann::json& entry) {
        entry["document"] = std::filesystem::relative(content / entry["document"].get<std::string>(), out).string();
    };
    for (auto& asset : manifest["assets"]) relocate(asset);
    for (auto& scene : manifest["scenes"]) {
        if (scene["name"] != "Main") {
            relocate(scene);
            continue;
        }
        nlohmann::json main = ReadJson(content / scene["document"].get<std::string>());
        const nlohmann::json people = ReadJson(SPYCITY_TEST_DATA_DIR "/bot/people.json");
        for (const auto& person : people["objects"]) main["objects"].push_back(person);
        std::ofstream(out / "Main.json") << main.dump();
        scene["document"] = "Main.json";
    }
    std::ofstream(out / "manifest.json") << manifest.dump();
    return out;
}

// Removes the spawn points from a template's objects and the regions' lists of them.
void RemoveSpawnPoints(nlohmann::json& object) {
    if (object.contains("components")) {
        auto& components = object["components"];
        for (auto it = components.begin(); it != components.end();) {
            if ((*it)["type"] == "CharactersSpawnPoint") {
                it = components.erase(it);
                continue;
            }
            if ((*it)["type"] == "Area") (*it)["CharactersSpawnPoints"] = nlohmann::json::array();
            ++it;
        }
    }
    for (const char* list : {"children", "objects"}) {
        if (object.contains(list)) {
            for (auto& child : object[list]) RemoveSpawnPoints(child);
        }
    }
}

// The game's content with a city that has no people. Documents are named relative to the manifest.
std::filesystem::path ContentWithoutPeople(const TemporaryFolder& folder) {
    const std::filesystem::path content = SPYCITY_CONTENT_DIR;
    const std::filesystem::path out = folder / "content";
    std::filesystem::create_directories(out);
    nlohmann::json manifest = ReadJson(content / "manifest.json");
    for (auto* list : {&manifest["assets"], &manifest["scenes"]}) {
        for (auto& entry : *list) {
            const std::string document = entry["document"].get<std::string>();
            if (document == "templates/city/City.json") {
                nlohmann::json city = ReadJson(content / document);
                RemoveSpawnPoints(city);
                std::ofstream(out / "City.json") << city.dump();
                entry["document"] = "City.json";
                continue;
            }
            entry["document"] = std::filesystem::relative(content / document, out).string();
        }
    }
    std::ofstream(out / "manifest.json") << manifest.dump();
    return out;
}

// The record's missions with every one of the chain before the given one done.
nlohmann::json MissionsDoneBefore(MissionId live) {
    nlohmann::json missions = nlohmann::json::array();
    for (int id = 0; id < static_cast<int>(live); ++id) {
        missions.push_back({{"Id", id}, {"CompletedSteps", {{"value", INT32_MAX}}}});
    }
    return {{"MissionsDataList", missions}};
}

}  // namespace

TEST(BotRun, TheBotRecruitsDeliversBuysAndRestartsAndItsInputReplaysEachLifeWithoutIt) {
    TemporaryFolder folder;
    const std::filesystem::path content = ContentWithPeople(folder);
    const std::filesystem::path data = folder / "data";
    const std::string common = "--headless --seed 3 --content " + content.string();
    ProcessResult run = Spycity(common + " --bot --frames 4800 --data-dir " + data.string() + " --summary " +
                                (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("4800 frames, played by the bot"), std::string::npos) << run.output;

    const nlohmann::json summary = ReadJson(data / "s.json");
    ASSERT_TRUE(summary.is_object()) << run.output;
    const nlohmann::json& bot = summary["bot"];
    EXPECT_EQ(bot["outcome"], "played") << bot.dump(1);
    EXPECT_GE(bot["recruits"].get<int>(), 1) << bot.dump(1);
    EXPECT_GE(bot["deliveries"].get<int>(), 1) << bot.dump(1);
    EXPECT_GT(summary["currencies"]["Experience"].get<int>(), 0) << summary.dump(1);
    EXPECT_EQ(summary["errors"], 0);
    ASSERT_FALSE(bot["currencies"].empty());
    EXPECT_EQ(bot["currencies"][0]["reason"], "delivery") << "the first Bills come from the base";
    EXPECT_GT(bot["currencies"][0]["Bills"].get<int>(), 0);
    // Every change of the balances has its reason (an unexplained one fails the run).
    for (const auto& point : bot["currencies"]) {
        const std::string reason = point["reason"];
        EXPECT_TRUE(reason == "delivery" || reason == "purchase" || reason.starts_with("reward from the quest popup") ||
                    reason == "reward from the choices popup's OK")
            << point.dump();
    }
    EXPECT_LE(bot["pathQueries"].get<double>(), 4 * 80.0) << "at most four path queries a second";
    for (const char* figure : {"meanMs", "p99Ms", "worstMs"}) EXPECT_TRUE(bot["frameTime"][figure].is_number()) << figure;
    // The bot's own cost, apart from the game's frame time.
    for (const char* figure : {"planningMeanUs", "planningWorstUs", "pathQueriesPerSecond"}) {
        EXPECT_TRUE(bot[figure].is_number()) << figure;
    }
    // After a delivery it opens the upgrades popup, buys the cheapest upgrade it can pay for, and closes it.
    ASSERT_FALSE(bot["purchases"].empty()) << bot.dump(1);
    std::map<std::string, int> bought;
    for (const auto& purchase : bot["purchases"]) ++bought[purchase["upgrade"].get<std::string>()];
    for (const auto& [upgrade, times] : bought) EXPECT_EQ(summary["upgrades"][upgrade], 1 + times) << upgrade;
    // Once in the region the game was stopped and started again, and read back what it wrote.
    ASSERT_EQ(bot["restarts"], 1) << bot.dump(1);
    ASSERT_EQ(bot["lives"].size(), 2u);
    EXPECT_EQ(bot["lives"][0].get<int>() + bot["lives"][1].get<int>(), 4800);
    std::ifstream decisions(data / "bot-decisions.jsonl");
    int checked = 0;
    int delivered = 0;
    for (std::string line; std::getline(decisions, line);) {
        const nlohmann::json decision = nlohmann::json::parse(line);
        checked += decision["action"] == "restart checked";
        // Each delivery logs what the game holds, for the check that it does not grow.
        if (decision["action"] == "delivered") {
            ++delivered;
            EXPECT_GT(decision["objects"].get<int>(), 0);
            EXPECT_GT(decision["routines"].get<int>(), 0);
        }
    }
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(delivered, bot["deliveries"]);

    // Each life's input replays it without the bot: the first from a fresh folder to the record written at the
    // restart, the second from that record to the run's end.
    const nlohmann::json written = ReadJson(data / "bot-restart-1-save.json")["progress"];
    const std::filesystem::path first = folder / "first", second = folder / "second";
    ProcessResult firstLife = Spycity(common + " --frames " + bot["lives"][0].dump() + " --data-dir " + first.string() +
                                      " --input " + (data / "bot-input.json").string());
    ASSERT_EQ(firstLife.exitCode, 0) << firstLife.output;
    const nlohmann::json replayed = ReadJson(first / "save.json")["progress"];
    for (const char* part : {"Currencies", "Backpack", "PlayerPosition"}) EXPECT_EQ(replayed[part], written[part]) << part;

    std::filesystem::create_directories(second);
    std::filesystem::copy_file(data / "bot-restart-1-save.json", second / "save.json");
    ProcessResult secondLife = Spycity(common + " --frames " + bot["lives"][1].dump() + " --data-dir " +
                                       second.string() + " --input " + (data / "bot-input-2.json").string() +
                                       " --summary " + (second / "s.json").string());
    ASSERT_EQ(secondLife.exitCode, 0) << secondLife.output;
    const nlohmann::json end = ReadJson(second / "s.json");
    EXPECT_EQ(end["currencies"], summary["currencies"]);
    EXPECT_EQ(end["spy"]["position"], summary["spy"]["position"]);
}

TEST(BotRun, FromAFreshSaveTheBotCapturesTheFirstRegionsWithinTheirGameTime) {
    // The shipped city as it is. A sanitized program plays the first region alone: it runs many times slower.
#ifdef SPYCITY_SANITIZED
    const std::vector<std::string> regions = {"Arizona"};
    const double budgetMinutes = 8;
#else
    const std::vector<std::string> regions = {"Arizona", "Utah"};
    const double budgetMinutes = 25;
#endif
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    ProcessResult run = Spycity(fmt::format("--headless --bot --seed 2 --bot-regions {} --max-minutes {} --data-dir {} "
                                            "--summary {}",
                                            regions.size(), budgetMinutes, data.string(), (data / "s.json").string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = ReadJson(data / "s.json");
    const nlohmann::json& bot = summary["bot"];
    EXPECT_EQ(bot["outcome"], "finished") << bot.dump(1);
    EXPECT_EQ(summary["errors"], 0);
    ASSERT_EQ(bot["regionsCaptured"].size(), regions.size()) << bot.dump(1);
    for (std::size_t i = 0; i < regions.size(); ++i) EXPECT_EQ(bot["regionsCaptured"][i]["name"], regions[i]);
    EXPECT_LT(bot["gameMinutes"].get<double>(), budgetMinutes);
    // The first quest taken at its giver, done, and its reward claimed there.
    ASSERT_TRUE(summary["quests"].is_array()) << summary.dump(1);
    EXPECT_EQ(summary["quests"][0]["id"], "FirstRecruits");
    EXPECT_EQ(summary["quests"][0]["state"], "Finished") << summary["quests"].dump(1);
    int claimed = 0;
    for (const auto& point : bot["currencies"]) claimed += point["reason"] == "reward from the quest popup's claim";
    EXPECT_GE(claimed, 1) << bot["currencies"].dump(1);
    // The first choice giver answered, its outcome paid, and the chain on past it.
    std::vector<std::string> missions;
    for (const auto& mission : bot["missionsCompleted"]) missions.push_back(mission["mission"]);
    const auto choice = std::find(missions.begin(), missions.end(), "Choice1Accept");
    ASSERT_NE(choice, missions.end()) << bot["missionsCompleted"].dump(1);
    EXPECT_NE(choice + 1, missions.end()) << "a mission after the choice: " << bot["missionsCompleted"].dump(1);
    int answered = 0;
    for (const auto& point : bot["currencies"]) answered += point["reason"] == "reward from the choices popup's OK";
    EXPECT_GE(answered, 1) << bot["currencies"].dump(1);
    EXPECT_GT(summary["choices"]["giversSecondsLeft"]["1"].get<double>(), 0) << "the answered giver is away";
    // One restart in each region, each reading back what it wrote.
    EXPECT_EQ(bot["restarts"], regions.size());
    std::ifstream decisions(data / "bot-decisions.jsonl");
    std::size_t checked = 0;
    for (std::string line; std::getline(decisions, line);) checked += nlohmann::json::parse(line)["action"] == "restart checked";
    EXPECT_EQ(checked, regions.size());
}

TEST(BotRun, WithMoneyToSpendTheBotSwipesTheUpgradesListToBuyRowsBelowItsFold) {
    TemporaryFolder folder;
    const std::filesystem::path content = ContentWithPeople(folder);
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    // The chain at its last mission, which names no upgrade: the bot buys the cheapest row it can pay for (a
    // mission that names one has it save up for that row alone).
    const nlohmann::json save = {{"progress", {{"Currencies", {{"BillsAmount", 100000}}},
                                               {"Missions", MissionsDoneBefore(MissionId::ReachLevel4)}}}};
    std::ofstream(data / "save.json") << save.dump();
    ProcessResult run = Spycity("--headless --bot --frames 3600 --seed 3 --content " + content.string() +
                                " --data-dir " + data.string() + " --summary " + (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = ReadJson(data / "s.json");
    const nlohmann::json& bot = summary["bot"];
    // Each swipe brings its row into view, and the next tap on it buys it.
    std::ifstream decisions(data / "bot-decisions.jsonl");
    std::string swipedFor;
    int boughtAfterSwipe = 0;
    for (std::string line; std::getline(decisions, line);) {
        const nlohmann::json decision = nlohmann::json::parse(line);
        if (decision["action"] == "swipe") swipedFor = decision["button"];
        if (decision["action"] == "tap confirmed" && decision["button"] == swipedFor) ++boughtAfterSwipe;
        if (decision["action"] == "tap confirmed") swipedFor.clear();
    }
    EXPECT_GE(boughtAfterSwipe, 2) << bot.dump(1);
    std::map<std::string, int> bought;
    for (const auto& purchase : bot["purchases"]) ++bought[purchase["upgrade"].get<std::string>()];
    EXPECT_EQ(bought.size(), summary["upgrades"].size()) << "every row was reached: " << bot.dump(1);
    for (const auto& [upgrade, times] : bought) EXPECT_EQ(summary["upgrades"][upgrade], 1 + times) << upgrade;
}

TEST(BotRun, TheBotPressesTheJoystickWhereTheRayCastFindsTheScene) {
    // Late in the game the HUD holds more buttons, and the spy's walks from the base pass under them: the
    // joystick takes no press, nor a held finger, that lands on a UI element. Past the opening missions, which
    // hide the HUD, and with camouflage unlocked, the HUD's camouflage button lies where a finger is held to walk
    // east.
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "save.json") << nlohmann::json{
        {"progress",
         {{"IsIntroPlayed", true},
          {"PlayerPosition", {43.6, 0.0, 35.0}},
          {"CamoSkill", {{"IsUnlocked", {{"value", true}}}}},
          {"Missions", MissionsDoneBefore(MissionId::Choice1Accept)},
          {"Areas", nlohmann::json::parse(R"({"IsFirstAreaStarted": true, "AreasDataList": [{"Id": 1, "State": 2},
              {"Id": 2, "State": 2}, {"Id": 3, "State": 2}, {"Id": 4, "State": 2}, {"Id": 5, "State": 2},
              {"Id": 6, "State": 1}]})")}}}}.dump();
    // Long enough for several walks from the base, whichever way the city's people lead it.
    ProcessResult run = Spycity("--headless --bot --frames 4800 --seed 4 --data-dir " + data.string() + " --summary " +
                                (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadJson(data / "s.json")["bot"]["outcome"], "played");
    std::ifstream decisions(data / "bot-decisions.jsonl");
    int avoided = 0;
    for (std::string line; std::getline(decisions, line);) {
        const nlohmann::json decision = nlohmann::json::parse(line);
        if (decision["action"] != "drag") continue;
        EXPECT_EQ(decision["hit"], "nothing") << line;
        avoided += decision.contains("avoided");
    }
    EXPECT_GE(avoided, 1) << "a press moved clear of a button";
}

TEST(BotRun, FromTheFarNorthTheBotWalksBackToTheBaseThroughTheOpenGates) {
    // The base lies far south of the spy, behind the camera that looks north from behind it, and the open gates
    // line up, so the path's next corner is the gate a region further on: the bot drags toward it on the screen.
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "save.json") << R"({"progress": {"IsIntroPlayed": true, "PlayerPosition": [32.0, 0.0, 158.0],
        "Backpack": {"Items": [{"Count": 4, "Id": 3}]},
        "Areas": {"IsFirstAreaStarted": true, "AreasDataList": [{"Id": 1, "State": 2}, {"Id": 2, "State": 2},
            {"Id": 3, "State": 2}, {"Id": 4, "State": 2}, {"Id": 5, "State": 2}, {"Id": 6, "State": 2},
            {"Id": 7, "State": 1}]}}})";
    ProcessResult run = Spycity("--headless --bot --frames 2700 --seed 4 --data-dir " + data.string() + " --summary " +
                                (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json bot = ReadJson(data / "s.json")["bot"];
    EXPECT_EQ(bot["outcome"], "played") << bot.dump(1);
    // Walked the other way, it met the north wall and the guards there.
    EXPECT_EQ(bot["arrests"], 0) << bot.dump(1);
    EXPECT_GE(bot["deliveries"].get<int>(), 1) << bot.dump(1);
    // The people sent into the base walk in before they go: the count the growth check takes leaves them out.
    std::ifstream decisions(data / "bot-decisions.jsonl");
    for (std::string line; std::getline(decisions, line);) {
        const nlohmann::json decision = nlohmann::json::parse(line);
        if (decision["action"] != "delivered") continue;
        EXPECT_GE(decision["walkingIn"].get<int>(), 4) << line;
        break;
    }
}

TEST(BotRun, TheRunFinishesWhenTheChainsLastMissionIsDoneWithEveryRegionCaptured) {
    // Every region captured and the chain at its last mission, 10 experience short: the first delivery (the spy
    // stands by the base with a student) completes it, and the game keeps it as its current mission, its bar
    // hidden.
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    nlohmann::json regions = nlohmann::json::array();
    for (int id = 1; id <= 7; ++id) regions.push_back({{"Id", id}, {"State", 2}});
    const nlohmann::json save = {
        {"progress",
         {{"IsIntroPlayed", true},
          {"PlayerPosition", {30.0, 0.0, 22.0}},
          {"Currencies", {{"ExperienceAmount", 78990}}},
          {"Backpack", {{"Items", {{{"Count", 1}, {"Id", 3}}}}}},
          {"Missions", MissionsDoneBefore(MissionId::ReachLevel4)},
          {"Areas", {{"IsFirstAreaStarted", true}, {"AreasDataList", regions}}}}}};
    std::ofstream(data / "save.json") << save.dump();
    ProcessResult run = Spycity("--headless --bot --max-minutes 1 --seed 1 --data-dir " + data.string() + " --summary " +
                                (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json bot = ReadJson(data / "s.json")["bot"];
    EXPECT_EQ(bot["outcome"], "finished") << bot.dump(1);
    ASSERT_EQ(bot["missionsCompleted"].size(), 1u) << bot.dump(1);
    EXPECT_EQ(bot["missionsCompleted"][0]["mission"], "ReachLevel4");
    EXPECT_TRUE(bot["mission"].is_null()) << bot.dump(1);
}

TEST(BotRun, AfterTheChainTheBotGoesBackToRecruitWhereThePeopleItSawPayMost) {
    // The chain done and California open, the spy among California's people with an empty backpack: it fills the
    // backpack there, delivers at the base in Arizona, and sets out for California again instead of recruiting the
    // students by the base, who pay a tenth as much.
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    nlohmann::json regions = nlohmann::json::array();
    for (int id = 1; id <= 7; ++id) regions.push_back({{"Id", id}, {"State", id <= 3 ? 2 : id == 4 ? 1 : 0}});
    nlohmann::json missions = MissionsDoneBefore(MissionId::ReachLevel4);
    missions["MissionsDataList"].push_back(
        {{"Id", static_cast<int>(MissionId::ReachLevel4)}, {"CompletedSteps", {{"value", INT32_MAX}}}});
    const nlohmann::json save = {
        {"progress",
         {{"IsIntroPlayed", true},
          {"PlayerPosition", {150.0, 0.0, 33.0}},
          {"Currencies", {{"ExperienceAmount", 80000}}},
          {"Missions", missions},
          {"Areas", {{"IsFirstAreaStarted", true}, {"AreasDataList", regions}}}}}};
    std::ofstream(data / "save.json") << save.dump();
    ProcessResult run = Spycity("--headless --bot --max-minutes 3 --seed 1 --data-dir " + data.string() + " --summary " +
                                (data / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream decisions(data / "bot-decisions.jsonl");
    bool delivered = false;
    float farthestEastAfter = 0;
    for (std::string line; std::getline(decisions, line);) {
        const nlohmann::json decision = nlohmann::json::parse(line);
        if (decision["action"] == "delivered") delivered = true;
        if (delivered && decision.contains("spy")) farthestEastAfter = std::max(farthestEastAfter, decision["spy"][0].get<float>());
    }
    ASSERT_TRUE(delivered) << ReadJson(data / "s.json")["bot"].dump(1);
    // California lies east of x 120.
    EXPECT_GT(farthestEastAfter, 120.0f);
}

TEST(BotRun, WithNothingToDoTheWatchdogEndsTheRunWithAReport) {
    // In a city without people exploring earns nothing (a choice giver met on the way pays once), and the watchdog
    // fails the run.
    TemporaryFolder folder;
    const std::filesystem::path content = ContentWithoutPeople(folder);
    const std::filesystem::path data = folder / "data";
    ProcessResult run = Spycity("--headless --bot --max-minutes 12 --seed 1 --content " + content.string() +
                                " --data-dir " + data.string() + " --summary " + (data / "s.json").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no currency, mission or backpack change in 300 game seconds"), std::string::npos) << run.output;
    const nlohmann::json failure = ReadJson(data / "bot-failure.json");
    ASSERT_TRUE(failure.is_object());
    EXPECT_FALSE(failure["lastDecisions"].empty());
    EXPECT_LE(failure["lastDecisions"].size(), 200u);
    EXPECT_EQ(ReadJson(data / "s.json")["bot"]["outcome"], "failed");
}

// A frame of the completed window's reward widgets with the debug menu listening: the tap-on-time arrow
// sweeping, the fake leaderboard's seven rows scrolling while its front row counts (played again whenever it
// ends), and the menu testing its gesture and keys. Target: the game's part at most 50 us a frame.
//
// The first benchmark is the whole frame; the second calls the game's own per-frame work again and again: the
// widgets' and the menu's updates, and what the leaderboard's tweens call each step (the counter's label, the
// list's scroll position).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "bench/support/ScratchFolder.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/Counter.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboard.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/LeaderBoardData.h"
#include "game/AssetsHyperCasualTemplate/TapOnTime/Scripts/TapOnTimeView.h"
#include "game/GameScripts/UI/Debug/DebugMenu.h"

namespace {

using json = nlohmann::json;

// Merges extra over the bare type, so a caller names just the fields it sets. The default is an
// empty object, not null, because update throws on a value that is no object.
json Rect(json extra = json::object()) {
    json r = {{"type", "RectTransform"}};
    r.update(extra);
    return r;
}

// Builds one leaderboard row whose parts refer to each other by number, using six ids in a row
// from id: the item, its content, icon, username, Counter and the Counter's label. Row(100, ...)
// takes 100 to 105, so the ids of two rows must lie at least six apart.
json Row(int id, const std::string& name) {
    // json::array is spelled out because bare braces around a single object may collapse to that
    // object.
    return {{"name", name},
            {"transform", Rect({{"sizeDelta", {600, 100}}})},
            {"components", json::array({{{"type", "FakeLeaderboardItem"}, {"id", id}, {"content", id + 1},
                                         {"icon", id + 2}, {"username", id + 3}, {"RankCounter", id + 4}}})},
            {"children",
             json::array({{{"name", "Content"},
                           {"id", id + 1},
                           {"children", json::array({{{"name", "Icon"}, {"transform", Rect()},
                                                      {"components", json::array({{{"type", "Image"}, {"id", id + 2}}})}},
                                                     {{"name", "Name"}, {"transform", Rect()},
                                                      {"components", json::array({{{"type", "TextLabel"}, {"id", id + 3}}})}}})}},
                          {{"name", "Rank"},
                           {"transform", Rect()},
                           {"components", json::array({{{"type", "TextLabel"}, {"id", id + 5}},
                                                       {{"type", "Counter"}, {"id", id + 4}, {"label", id + 5}}})}}})}};
}

// Holds the loaded window together with the assets it refers to, for one benchmark run. The
// objects live in the world, and the plain component pointers kept here hold until World::Reset.
class CompletedWindow {
public:
    CompletedWindow() {
        engine::World::Reset();
        engine::DataDirectory::SetOverride(folder.Path());
        engine::Preferences::ResetDefault();
        names.SetText("Ann\nBob\nCid\nDee");
        assets = {{"names", &names}, {"flag", &flag}, {"up", &up}};
        auto asset = engine::DocumentLoader::LoadDataAsset(
            json{{"type", "LeaderBoardData"}, {"playerName", "You"}, {"usernamesText", "names"},
                 {"countries", {"flag"}}, {"rankUpSprite", "up"}, {"rankDownSprite", "up"},
                 {"rankCounterAnimationDuration", 1.5f}, {"minInitialRankPosition", 150},
                 {"maxInitialRankPosition", 300}, {"rankDecrement", {{"x", 2}, {"y", 8}}}},
            "data.json", {}, Resolver());
        // The unchecked cast rests on the document's type being LeaderBoardData. The entry under
        // "data" must be in the map before LoadObjects runs, because the board names its data that
        // way.
        data.reset(static_cast<LeaderBoardData*>(asset.release()));
        assets["data"] = data.get();

        json rows = json::array(), ids = json::array();
        // Ids run from 100 to 160 in tens, clear of the front row's 90 to 95 and of the small ids
        // used in the document below.
        for (int i = 0; i < 7; ++i) {
            rows.push_back(Row(100 + 10 * i, "Row" + std::to_string(i)));
            ids.push_back(100 + 10 * i);
        }
        // Seven rows of 100 make the list 700 high against 300 for the scroll, which leaves
        // something to scroll. The two multiplier ranges meet at 0.5 and together span 0 to 1.
        json doc = {{"objects", json::array({{
            {"name", "Window"},
            {"transform", Rect()},
            {"components", json::array({{{"type", "Canvas"}}, {{"type", "DebugMenu"}}})},
            {"children", json::array({
                {{"name", "Board"}, {"transform", Rect()},
                 {"components", json::array({{{"type", "FakeLeaderboard"}, {"data", "data"}, {"items", ids},
                                              {"frontPlayerItem", 90}, {"scrollRect", 2}}})},
                 {"children", json::array({
                     {{"name", "Scroll"}, {"transform", Rect({{"sizeDelta", {600, 300}}})},
                      {"components", json::array({{{"type", "ScrollRect"}, {"id", 2}, {"content", 3}, {"horizontal", false}}})},
                      {"children", json::array({{{"name", "List"}, {"transform", Rect({{"id", 3}, {"sizeDelta", {600, 700}}})},
                                                 {"children", rows}}})}},
                     {{"name", "Front"}, {"children", json::array({Row(90, "Front")})}}})}},
                {{"name", "TapOnTime"}, {"transform", Rect()},
                 {"components", json::array({{{"type", "TapOnTimeView"}, {"arrow", 52}, {"arcStart", 53}, {"arcStop", 54},
                                              {"speed", 0.8f}, {"arcHeight", 60}, {"rotationOffset", 0.5f},
                                              {"multipliers", json::array({{{"normalizedRange", {0, 0.5f}}, {"multiplier", 2}},
                                                                           {{"normalizedRange", {0.5f, 1}}, {"multiplier", 3}}})}}})},
                 {"children", json::array({{{"name", "Arrow"}, {"transform", Rect()}, {"components", json::array({{{"type", "Image"}, {"id", 52}}})}},
                                           {{"name", "Start"}, {"transform", Rect({{"id", 53}, {"localPosition", {-300, 0, 0}}})}},
                                           {{"name", "Stop"}, {"transform", Rect({{"id", 54}, {"localPosition", {300, 0, 0}}})}}})}}})}}})}};
        auto roots = engine::DocumentLoader::LoadObjects(doc, "window.json", &engine::World::Get().ActiveScene(), Resolver());
        engine::World::Get().ActivateNew(*roots.front());
        board = roots.front()->GetComponentInChildren<FakeLeaderboard>();
        arrow = roots.front()->GetComponentInChildren<TapOnTimeView>();
        menu = roots.front()->GetComponent<DebugMenu>();
        counter = board->GetComponentInChildren<Counter>();
        scroll = board->GetComponentInChildren<engine::ScrollRect>();
        // The first run starts and one frame passes here, before the timed loops, so that frame's
        // work stays out of the figures.
        Play();
        engine::World::Get().Frame(1.0f / 60);
    }
    // The world is reset first, while the assets its objects were given still exist: members are
    // destroyed only after this body has run.
    ~CompletedWindow() {
        engine::World::Reset();
        engine::Preferences::ResetDefault();
        engine::DataDirectory::SetOverride({});
    }

    void Frame() { engine::World::Get().Frame(1.0f / 60); }
    // Calls the updates directly, with no World::Frame in between, so the engine's own frame steps
    // are not measured.
    void GameWork() {
        arrow->Update();
        menu->Update();
        ++step;
        // The number changes with every call, so the label never gets the same value twice
        // running: step 7 gives 193, step 8 gives 200 again.
        counter->UpdateLabel(200 - step % 8);
        // Climbs from 0 to 89/90 and wraps: step 45 gives 0.5, step 90 gives 0.
        scroll->SetVerticalNormalizedPosition(static_cast<float>(step % 90) / 90.0f);
        benchmark::DoNotOptimize(arrow->GetCurrentMultiplier());
    }

private:
    // Hands the board a callback that calls Play again, which keeps the leaderboard running for
    // however many frames are measured. The callback tests the Ref first, so no new run starts
    // through the plain board pointer once the Ref is empty.
    void Play() {
        engine::Ref<FakeLeaderboard> self(board);
        board->Play([this, self] {
            if (self) Play();
        });
    }
    // Looks up the names that the documents use in place of asset guids; an unknown name gives
    // null. The lambda reads the map when it is called, so entries added later are found, and it
    // captures this, so it must not outlive the window.
    engine::DocumentLoader::AssetResolver Resolver() {
        return [this](const std::string& guid) -> engine::Object* {
            auto it = assets.find(guid);
            return it == assets.end() ? nullptr : it->second;
        };
    }

    // Declared first and so destroyed last, after the assets.
    ScratchFolder folder;
    engine::TextAsset names;
    engine::Sprite flag, up;
    std::unique_ptr<LeaderBoardData> data;
    std::map<std::string, engine::Object*> assets;
    FakeLeaderboard* board = nullptr;
    TapOnTimeView* arrow = nullptr;
    DebugMenu* menu = nullptr;
    Counter* counter = nullptr;
    engine::ScrollRect* scroll = nullptr;
    int step = 0;
};

}  // namespace

static void FrameOfTheRewardWidgets(benchmark::State& state) {
    CompletedWindow window;
    for (auto _ : state) window.Frame();
}
BENCHMARK(FrameOfTheRewardWidgets)->Unit(benchmark::kMicrosecond);

static void GameWorkOfTheRewardWidgets(benchmark::State& state) {
    CompletedWindow window;
    for (auto _ : state) window.GameWork();
}
BENCHMARK(GameWorkOfTheRewardWidgets)->Unit(benchmark::kMicrosecond);

/*
 * Loads small JSON documents for a leaderboard, a tap-on-time arrow and a better-than bar, then
 * checks what the widgets show as frames pass. The leaderboard tests first build a data asset,
 * then a board that finds it by key through the fixture's asset map, so the data has to exist
 * before the board is loaded. The rank travels through the preferences: a test stores one, the
 * board reads and replaces it, and the test reads it back. Equal decrement bounds and a seeded
 * random generator make the draws predictable.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "TemporaryDataDirectory.h"
#include "UI/UIFixture.h"
#include "engine/assets/TextAsset.h"
#include "engine/data/DocumentLoader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/BetterThanBar/Scripts/BetterThanBar.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/Counter.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboard.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/LeaderBoardData.h"
#include "game/AssetsHyperCasualTemplate/TapOnTime/Scripts/TapOnTimeView.h"

namespace {

using Item = FakeLeaderboard::Item;

// A row: its content holds the flag and the name; the rank counter sits beside the content.
nlohmann::json Row(int id, const std::string& name) {
    using J = nlohmann::json;
    const J rect = {{"type", "RectTransform"}};
    // Ids run upwards from the row's own: content +1, icon +2, name label +3, counter +4 and the
    // counter's label +5. One-element lists go through J::array because bare nested braces can be
    // taken for an object. Content has to stay the first child: ContentShown takes child 0, and
    // the first label found in a row must be the name.
    return {{"name", name},
            {"transform", {{"type", "RectTransform"}, {"sizeDelta", {600, 100}}}},
            {"components", J::array({{{"type", "FakeLeaderboardItem"}, {"id", id}, {"content", id + 1},
                                      {"icon", id + 2}, {"username", id + 3}, {"RankCounter", id + 4}}})},
            {"children",
             J::array({{{"name", "Content"},
                        {"id", id + 1},
                        {"children", J::array({{{"name", "Icon"}, {"transform", rect},
                                                {"components", J::array({{{"type", "Image"}, {"id", id + 2}}})}},
                                               {{"name", "Name"}, {"transform", rect},
                                                {"components", J::array({{{"type", "TextLabel"}, {"id", id + 3}}})}}})}},
                       {{"name", "Rank"},
                        {"transform", rect},
                        {"components", J::array({{{"type", "TextLabel"}, {"id", id + 5}},
                                                 {{"type", "Counter"}, {"id", id + 4}, {"format", "#{0}"},
                                                  {"label", id + 5}}})}}})}};
}

}  // namespace

class RewardWidgetsTest : public UIFixture {
protected:
    // The seed makes drawn ranks and names repeat from run to run. The map is filled before any
    // document loads because the resolver looks keys up in it.
    void SetUp() override {
        UIFixture::SetUp();
        engine::Random::InitState(7);
        names.SetText("Ann\nBob\nCid");
        assets = {{"names", &names}, {"flag", &flag}, {"up", &up}, {"down", &down}};
    }

    // Equal decrement bounds leave a single possible draw: 3 and 3 give 3. The caller owns the
    // result and has to keep it while a board uses it, as the asset map stores only a raw pointer.
    std::unique_ptr<LeaderBoardData> MakeData(int decrementX, int decrementY, bool withNames = true,
                                              bool withFlags = true) {
        nlohmann::json doc = {{"type", "LeaderBoardData"},
                              {"playerName", "You"},
                              {"rankUpSprite", "up"},
                              {"rankUpColor", {0.39f, 0.87f, 0.09f, 1}},
                              {"rankDownSprite", "down"},
                              {"rankDownColor", {1, 0.43f, 0, 1}},
                              {"rankCounterAnimationDuration", 1.5f},
                              {"popupAppearDuration", 0.3f},
                              {"popupDisappearDuration", 0.2f},
                              {"minInitialRankPosition", 150},
                              {"maxInitialRankPosition", 300},
                              {"rankDecrement", {{"x", decrementX}, {"y", decrementY}}}};
        if (withNames) doc["usernamesText"] = "names";
        doc["countries"] = withFlags ? nlohmann::json::array({"flag"}) : nlohmann::json::array();
        auto asset = engine::DocumentLoader::LoadDataAsset(doc, "data.json", {}, Resolver());
        // Ownership moves to the typed pointer; the unchecked cast relies on the type named in the
        // document above.
        return std::unique_ptr<LeaderBoardData>(static_cast<LeaderBoardData*>(asset.release()));
    }

    // A board of `rows` rows in a scroll view taller than its viewport, and the floating front row in a holder.
    FakeLeaderboard& MakeBoard(LeaderBoardData& data, int rows) {
        assets["data"] = &data;
        nlohmann::json list = nlohmann::json::array();
        nlohmann::json itemIds = nlohmann::json::array();
        for (int i = 0; i < rows; ++i) {
            // A row uses six ids, so steps of ten keep rows apart: row 0 has 100 to 105, row 1 has
            // 110 to 115. The front row's 90 to 95 and the scroll view's 2 and 3 lie below them.
            const int id = 100 + i * 10;
            list.push_back(Row(id, fmt::format("Row{}", i)));
            itemIds.push_back(id);
        }
        // The list is 100 units tall per row against a viewport of 250: seven rows make 700 and
        // leave 450 to scroll, three rows leave 50. The front row's holder starts inactive, so a
        // test can see the board switch it on.
        nlohmann::json doc = {{"objects", nlohmann::json::array({{
            {"name", "Board"},
            {"transform", {{"type", "RectTransform"}}},
            {"components", nlohmann::json::array({{{"type", "FakeLeaderboard"}, {"data", "data"}, {"items", itemIds},
                                                   {"frontPlayerItem", 90}, {"scrollRect", 2}}})},
            {"children", nlohmann::json::array({
                {{"name", "Scroll"},
                 {"transform", {{"type", "RectTransform"}, {"sizeDelta", {600, 250}}}},
                 {"components", nlohmann::json::array({{{"type", "ScrollRect"}, {"id", 2}, {"content", 3},
                                                        {"horizontal", false}, {"movementType", 2}}})},
                 {"children", nlohmann::json::array({{{"name", "List"},
                                                      {"transform", {{"type", "RectTransform"}, {"id", 3},
                                                                     {"sizeDelta", {600, 100 * rows}}}},
                                                      {"children", list}}})}},
                {{"name", "Front"}, {"active", false}, {"children", nlohmann::json::array({Row(90, "FrontRow")})}}})}}})}};
        auto roots = engine::DocumentLoader::LoadObjects(doc, "board.json", &engine::World::Get().ActiveScene(), Resolver());
        engine::World::Get().ActivateNew(*roots.front());
        return *roots.front()->GetComponent<FakeLeaderboard>();
    }

    // The lambda reads the map at lookup time through the captured fixture, so entries added after
    // this call still count. An unknown key gives null.
    engine::DocumentLoader::AssetResolver Resolver() {
        return [this](const std::string& guid) -> engine::Object* {
            auto it = assets.find(guid);
            return it == assets.end() ? nullptr : it->second;
        };
    }
    // Includes inactive rows and leaves out the floating one. Tests index the result, so it relies
    // on the search following the order of the children.
    static std::vector<Item*> Rows(FakeLeaderboard& board) {
        std::vector<Item*> rows;
        for (auto* item : board.GetComponentsInChildren<Item>(true)) {
            if (item->Name() != "FrontRow") rows.push_back(item);
        }
        return rows;
    }
    // The holder is inactive until the board is initialized, so the search has to include inactive
    // objects. Throwing spares the callers a null check.
    static Item& Front(FakeLeaderboard& board) {
        for (auto* item : board.GetComponentsInChildren<Item>(true)) {
            if (item->Name() == "FrontRow") return *item;
        }
        throw std::runtime_error("no front row");
    }
    static std::string Label(const Item& row) { return row.RankCounter()->GetComponent<engine::TextLabel>()->Text(); }
    static bool ContentShown(const Item& row) {
        return row.GetTransform().GetChild(0)->GetGameObject().ActiveSelf();
    }
    // Ranks start at 1, so -1 can only mean that nothing is stored.
    static int StoredRank() { return engine::Preferences::Default().GetInt(FakeLeaderboard::RankKey, -1); }

    TemporaryDataDirectory dataDirectory;
    engine::TextAsset names;
    engine::Sprite flag, up, down;
    std::map<std::string, engine::Object*> assets;
};

TEST_F(RewardWidgetsTest, AChangeOfRankStoresItPlacesThePlayerSoThatNoRowIsBelowOneAndCountsAsTheListScrolls) {
    struct Case {
        const char* name;
        int stored, decrement;
        bool climbing;
        int rows, rank, playerRow, firstRowRank;
        float scrollFrom, scrollTo;
    };
    // The new rank is the stored one minus the decrement when climbing, not below 1, and plus it
    // when dropping. The expected player row is 2 when climbing and rows - 3 when dropping, but
    // not past rank - 1, so that row 0 shows at least 1. Dropping from 1 by 2 gives rank 3: row 4
    // would put -1 in row 0, so row 2 is expected and row 0 shows 1.
    const std::vector<Case> cases = {
        {"climbing from 5 by 3", 5, 3, true, 7, 2, 1, 1, 0.25f, 1},
        {"climbing from 2 by 4 stops at 1", 2, 4, true, 7, 1, 0, 1, 0.25f, 1},
        {"climbing from 200 by 3", 200, 3, true, 7, 197, 2, 195, 0.25f, 1},
        {"dropping from 40 by 3", 40, 3, false, 7, 43, 4, 39, 0.75f, 0},
        {"dropping near the top", 1, 2, false, 7, 3, 2, 1, 0.75f, 0},
        {"dropping on three rows", 10, 2, false, 3, 12, 0, 12, 0.75f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::Default().SetInt(FakeLeaderboard::RankKey, c.stored);
        auto data = MakeData(c.decrement, c.decrement);
        FakeLeaderboard& board = MakeBoard(*data, c.rows);
        board.Initialize(c.climbing);

        // The new rank is stored on initialization, before the animation plays.
        EXPECT_EQ(StoredRank(), c.rank);
        EXPECT_EQ(board.PreviousRank(), c.stored);
        const std::vector<Item*> rows = Rows(board);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ(rows[i]->RankCounter()->GetCount(), c.firstRowRank + i) << "row " << i;
        ASSERT_EQ(board.TargetPlayerItem(), rows[c.playerRow]);
        // The content is hidden at this point, so inactive children are searched; the name label
        // comes before the rank label in the row.
        EXPECT_EQ(rows[c.playerRow]->GetComponentInChildren<engine::TextLabel>(true)->Text(), "You");
        EXPECT_EQ(rows[c.playerRow]->GetComponentInChildren<engine::Image>(true)->GetSprite(), c.climbing ? &up : &down);
        EXPECT_FALSE(ContentShown(*rows[c.playerRow]));
        EXPECT_TRUE(Front(board).GetTransform().Parent()->GetGameObject().ActiveSelf());
        EXPECT_EQ(Label(Front(board)), fmt::format("#{}", c.stored));
        auto* scroll = board.GetComponentInChildren<engine::ScrollRect>();
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.scrollFrom, 1e-4f);

        bool done = false;
        // Plays the change already prepared rather than drawing another, which the final label
        // confirms. The animation lasts 1.5 s, so 0.75 s is halfway and a further 0.8 s ends it.
        board.Play(c.climbing, [&] { done = true; });
        Seconds(0.75f);
        EXPECT_FALSE(done);
        const int halfway = Front(board).RankCounter()->GetCount();
        EXPECT_EQ(halfway, c.rank) << "the value is the new one at once";
        Seconds(0.8f);
        EXPECT_TRUE(done);
        EXPECT_EQ(Label(Front(board)), fmt::format("#{}", c.rank));
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.scrollTo, 1e-4f);
        EXPECT_TRUE(ContentShown(*rows[c.playerRow]));
        EXPECT_FALSE(Front(board).GetTransform().Parent()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(board.IsInitialized()) << "the next play draws a new change";
        engine::Object::Destroy(&board.GetGameObject());
        // The frame lets the destruction take effect, so the board is gone before this case's data
        // goes out of scope.
        Frames(1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RewardWidgetsTest, TheFrontRowCountsDownThroughTheRanksInBetween) {
    engine::Preferences::Default().SetInt(FakeLeaderboard::RankKey, 20);
    auto data = MakeData(6, 6);
    FakeLeaderboard& board = MakeBoard(*data, 7);
    std::set<std::string> shown;
    // With no Initialize beforehand, Play prepares the change itself, and without a direction it
    // climbs, here from 20 to 14. The hundred frames below are about 1.67 s, past the 1.5 s count.
    board.Play([] {});
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        shown.insert(Label(Front(board)));
    }
    EXPECT_TRUE(shown.count("#17")) << "a rank between 20 and 14";
    EXPECT_EQ(Label(Front(board)), "#14");
}

TEST_F(RewardWidgetsTest, RankDecrementsDrawFromTheSmallerPlusOneToTheLargerInEitherOrder) {
    struct Case {
        int x, y;
        std::set<int> expected;
    };
    // Equal bounds give the bound itself; otherwise the smaller one is left out, so 1 and 4 give 2
    // to 4. With at most six values, 400 draws leave practically no chance that one stays undrawn.
    for (const Case& c : {Case{3, 3, {3}}, Case{1, 4, {2, 3, 4}}, Case{4, 1, {2, 3, 4}}, Case{2, 8, {3, 4, 5, 6, 7, 8}}}) {
        SCOPED_TRACE(fmt::format("{}, {}", c.x, c.y));
        auto data = MakeData(c.x, c.y);
        std::set<int> drawn;
        for (int i = 0; i < 400; ++i) drawn.insert(data->RandomRankDecrement());
        EXPECT_EQ(drawn, c.expected);
    }
}

TEST_F(RewardWidgetsTest, WithoutAStoredRankEachReadDrawsAFirstRankAndResetStoresOne) {
    auto data = MakeData(2, 8);
    FakeLeaderboard& board = MakeBoard(*data, 7);
    std::set<int> reads;
    // Nothing is stored, so repeated reads draw anew, from 150 up to but not including 300.
    for (int i = 0; i < 20; ++i) reads.insert(board.CurrentRank());
    EXPECT_GT(reads.size(), 1u);
    EXPECT_GE(*reads.begin(), 150);
    EXPECT_LT(*reads.rbegin(), 300);
    EXPECT_EQ(StoredRank(), -1) << "reading stores nothing";

    board.ResetRank();
    const int reset = StoredRank();
    EXPECT_GE(reset, 150);
    EXPECT_LT(reset, 300);
    EXPECT_EQ(board.CurrentRank(), reset);
    // Drops the preferences held in memory, so the next read has to come from the file.
    engine::Preferences::ResetDefault();
    EXPECT_EQ(StoredRank(), reset) << "saved to disk";
}

TEST_F(RewardWidgetsTest, ABoardOfTwoRowsSaysSoAndCallsBackAtOnceAndEmptyListsGiveEmptyRows) {
    auto data = MakeData(3, 3);
    FakeLeaderboard& small = MakeBoard(*data, 2);
    bool done = false;
    // No frame runs between Play and the check, so the callback must come from within the call.
    small.Play([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(StoredRank(), -1) << "no rank moved";
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Board'"));

    auto bare = MakeData(3, 3, false, false);
    const PlayerInfo info = bare->CreatePlayerInfo();
    EXPECT_EQ(info.Username, "");
    EXPECT_EQ(info.Country.Get(), nullptr);
    FakeLeaderboard& board = MakeBoard(*bare, 4);
    board.Initialize(true);
    // The climbing player lands in row 2 at ranks this high, so row 3 is an ordinary row and its
    // empty name comes from the empty list.
    EXPECT_EQ(Rows(board)[3]->GetComponentInChildren<engine::TextLabel>(true)->Text(), "");
}

TEST_F(RewardWidgetsTest, NamesComeFromTheTextOneALineAndShowAndHideScaleTheBoard) {
    names.SetText("Ann\n\nCid");
    auto data = MakeData(3, 3);
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(data->CreatePlayerInfo().Username);
    EXPECT_EQ(drawn, (std::set<std::string>{"Ann", "", "Cid"})) << "an empty line is a name too";

    FakeLeaderboard& board = MakeBoard(*data, 3);
    // Changed after creation to tell two behaviours apart: a board that remembered its scale at
    // Hide would come back at 2 instead of 1.
    board.GetTransform().SetLocalScale({2, 2, 2});
    board.Hide();
    Seconds(0.25f);
    EXPECT_EQ(board.GetTransform().LocalScale(), engine::Vector3::Zero);
    board.Show();
    Seconds(0.35f);
    EXPECT_EQ(board.GetTransform().LocalScale(), engine::Vector3::One) << "the scale it was created with";
}

class TapOnTimeTest : public UIFixture {
protected:
    // Arc ends (-300, 0) and (300, 0), a straight curve, and the given ranges.
    TapOnTimeView& MakeView(float speed, const std::string& ranges) {
        // Two keys with slope 1 make the easing a straight line, so the eased position equals the
        // raw one. The ranges are spliced in as JSON text.
        return LoadComponent<TapOnTimeView>(R"({"objects": [{"name": "TapOnTime", "transform": {"type": "RectTransform"},
            "components": [{"type": "TapOnTimeView", "arrow": 2, "arcStart": 3, "arcStop": 4, "speed": )" +
                                            std::to_string(speed) + R"(, "arcHeight": 60, "rotationOffset": 0.5,
                "arrowEasing": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                         {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
                "multipliers": )" + ranges + R"(}],
            "children": [
              {"name": "Arrow", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 2}]},
              {"name": "Start", "transform": {"type": "RectTransform", "id": 3, "localPosition": [-300, 0, 0]}},
              {"name": "Stop", "transform": {"type": "RectTransform", "id": 4, "localPosition": [300, 0, 0]}}]}]})");
    }
    // The zones share their borders and leave no gap, so any position from 0 to 1 has a
    // multiplier; the middle gives 5.
    static constexpr const char* Zones = R"([
        {"normalizedRange": [0, 0.2], "multiplier": 2}, {"normalizedRange": [0.2, 0.4], "multiplier": 3},
        {"normalizedRange": [0.4, 0.6], "multiplier": 5}, {"normalizedRange": [0.6, 0.8], "multiplier": 3},
        {"normalizedRange": [0.8, 1], "multiplier": 2}])";
};

TEST_F(TapOnTimeTest, TheArrowSweepsOnRealTimeWhileTheWorldIsPausedAndTurnsAtTheEnds) {
    TapOnTimeView& view = MakeView(2, Zones);
    Frames(1);
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(view.IsActive());
    // One frame has already run, so this makes half a second in total, and at speed 2 the arrow is
    // at the far end. A frame moves it by 2/60, about 0.033, which the tolerance of 0.04 covers.
    Seconds(0.5f - 1.0f / 60);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 0.04f) << "speed 2 crosses in half a second";
    auto* arrow = view.GetComponentInChildren<engine::Image>();
    EXPECT_NEAR(arrow->GetTransform().LocalPosition().x, 300, 15);
    Seconds(0.25f);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 0.04f) << "on its way back";
    EXPECT_NEAR(arrow->GetTransform().LocalPosition().y, 60, 1) << "the top of the arc";
    // Power falls by 2 for each unit of distance from the middle, so its tolerance is twice the
    // position's.
    EXPECT_NEAR(view.Power(), 1, 0.08f);
    EXPECT_EQ(view.GetCurrentMultiplier(), 5);

    view.StopArrow();
    const float stopped = view.NormalizedPosition();
    Seconds(0.2f);
    EXPECT_EQ(view.NormalizedPosition(), stopped);
    view.PlayArrow();
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(TapOnTimeTest, RangesHoldBothEndsPowerPeaksInTheMiddleAndAGapGivesMinusOne) {
    TapOnTimeView& view = MakeView(1, R"([{"normalizedRange": [0, 0.2], "multiplier": 2},
        {"normalizedRange": [0.2, 0.4], "multiplier": 3}, {"normalizedRange": [0.6, 1], "multiplier": 4}])");
    Frames(1);
    view.StopArrow();
    // The first matching range wins: 0.2 lies in two ranges and gives 2. No range covers the space
    // between 0.4 and 0.6, so 0.5 gives -1. Power is 1 - |2p - 1|, so 0.3 gives 0.6 and 0.5 gives
    // 1.
    struct Case {
        float at;
        int multiplier;
        float power;
    };
    // The raw position stands in for the shown one: the curve is the identity.
    for (Case c : {Case{0, 2, 0}, Case{0.2f, 2, 0.4f}, Case{0.3f, 3, 0.6f}, Case{0.4f, 3, 0.8f}, Case{0.5f, -1, 1},
                   Case{0.6f, 4, 0.8f}, Case{1, 4, 0}}) {
        SCOPED_TRACE(c.at);
        view.ResetPosition();
        view.PlayArrow();
        // One frame of c.at seconds at speed 1 moves the raw position there.
        engine::World::Get().Frame(c.at);
        view.StopArrow();
        EXPECT_NEAR(view.NormalizedPosition(), c.at, 1e-5f);
        EXPECT_EQ(view.GetCurrentMultiplier(), c.multiplier);
        EXPECT_NEAR(view.Power(), c.power, 1e-5f);
    }
    // Of the seven positions only 0.5 lies in the gap, so one error is logged, and it names the
    // position.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "0.5"));
}

TEST_F(UIFixture, TheBetterThanBarShowsTheShareInItsColourAndPlacesTheArrow) {
    auto& bar = LoadComponent<BetterThanBar>(R"({"objects": [{"name": "Better", "transform": {"type": "RectTransform"},
        "components": [{"type": "BetterThanBar", "bar": 2, "arrow": 3, "text": 4}],
        "children": [
          {"name": "Bar", "transform": {"type": "RectTransform", "id": 2, "sizeDelta": [600, 40]}},
          {"name": "Arrow", "transform": {"type": "RectTransform", "id": 3, "anchoredPosition": [0, 25]}},
          {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "TextLabel", "id": 4}]}]}]})");
    auto* text = bar.GetComponentInChildren<engine::TextLabel>();
    auto* arrow = engine::RectTransform::Of(bar.GetTransform().GetChild(1));
    // The arrow's x is the share, held to 0..1, times the width of 600, minus 300: 0.4 gives 240 -
    // 300 = -60. The text is not held to that range and drops fractions, so 0.999 reads 99% and
    // 1.5 reads 150%. The colour changes between 0.4 and 0.41.
    struct Case {
        float share;
        const char* text;
        float arrowX;
    };
    for (Case c : {Case{0.4f, "BETTER THAN <color=#FF6D00><b>40%</b></color>", -60},
                   Case{0.41f, "BETTER THAN <color=#64DD17><b>41%</b></color>", -54},
                   Case{0.999f, "BETTER THAN <color=#64DD17><b>99%</b></color>", 299.4f},
                   Case{1.5f, "BETTER THAN <color=#64DD17><b>150%</b></color>", 300},
                   Case{-0.2f, "BETTER THAN <color=#FF6D00><b>-20%</b></color>", -300}}) {
        SCOPED_TRACE(c.share);
        bar.SetPercent(c.share);
        EXPECT_EQ(text->Text(), c.text);
        EXPECT_NEAR(arrow->AnchoredPosition().x, c.arrowX, 1e-3f);
        // Only x follows the share; y has to keep the 25 from the document.
        EXPECT_EQ(arrow->AnchoredPosition().y, 25);
    }
    for (int i = 0; i < 50; ++i) {
        bar.SetGood();
        const float x = arrow->AnchoredPosition().x;
        // SetGood picks a share from 0.75 to 0.99, which puts x between 150 and 294; the small
        // margin absorbs float rounding.
        EXPECT_GE(x, 0.75f * 600 - 300 - 1e-3f);
        EXPECT_LE(x, 0.99f * 600 - 300 + 1e-3f);
    }
}

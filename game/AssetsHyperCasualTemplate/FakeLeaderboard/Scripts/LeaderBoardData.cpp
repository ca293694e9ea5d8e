/*
 * Draws the random parts of the leaderboard: the size of a rank change and the invented players.
 * The names are split from the text asset on the first request and then kept; VisitFields leaves
 * that list out, as it can be derived again.
 */
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/LeaderBoardData.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Random.h"

std::int32_t LeaderBoardData::RandomRankDecrement() const {
    const auto [smaller, larger] = std::minmax(rankDecrement.first, rankDecrement.second);
    if (smaller == larger) return smaller;
    // [smaller, larger) shifted by one: the platform's range would give its first bound for reversed bounds.
    return engine::Random::Range(smaller, larger) + 1;
}

PlayerInfo LeaderBoardData::CreatePlayerInfo() {
    // While the list is empty, as without a text asset, each call tries to fill it again. Draws
    // are independent, so two rows may get the same name.
    if (usernames.empty()) InitializeUsernames();
    PlayerInfo info;
    if (!usernames.empty()) {
        info.Username = usernames[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(usernames.size())))];
    }
    if (!countries.empty()) {
        info.Country = countries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(countries.size())))].Get();
    }
    return info;
}

void LeaderBoardData::InitializeUsernames() {
    if (!usernamesText) return;
    // Clearing first keeps a repeated call from doubling the names; without an asset the old list
    // stays.
    usernames.clear();
    const std::string& text = usernamesText.Get()->Text();
    std::size_t start = 0;
    // "Ann\nBob" has its feed at 3: the loop adds "Ann" and moves start to 4, then the line after
    // it adds "Bob".
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        usernames.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    usernames.push_back(text.substr(start));
}

void LeaderBoardData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "playerName", playerName);
    engine::Field(v, "usernamesText", usernamesText);
    engine::Field(v, "countries", countries);
    engine::Field(v, "rankUpSprite", rankUpSprite);
    engine::Field(v, "rankUpColor", rankUpColor);
    engine::Field(v, "rankDownSprite", rankDownSprite);
    engine::Field(v, "rankDownColor", rankDownColor);
    engine::Field(v, "rankCounterAnimationDuration", rankCounterAnimationDuration);
    engine::Field(v, "popupAppearDuration", popupAppearDuration);
    engine::Field(v, "popupDisappearDuration", popupDisappearDuration);
    engine::Field(v, "minInitialRankPosition", minInitialRankPosition);
    engine::Field(v, "maxInitialRankPosition", maxInitialRankPosition);
    if (v.BeginRecord("rankDecrement")) {
        engine::Field(v, "x", rankDecrement.first);
        engine::Field(v, "y", rankDecrement.second);
        v.EndRecord();
    }
}

ENGINE_REGISTER_TYPE(LeaderBoardData, "LeaderBoardData", "")

#pragma once
// What the fake leaderboard shows: the player's name and icons, the invented players' names (one a line of a
// text asset) and flags, its timings, the range of a first rank and of one change of rank.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetLink.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/PlayerInfo.h"

class LeaderBoardData : public engine::DataAsset {
public:
    const std::string& PlayerName() const { return playerName; }
    engine::Sprite* RankUpSprite() const { return rankUpSprite.Get(); }
    engine::Color RankUpColor() const { return rankUpColor; }
    engine::Sprite* RankDownSprite() const { return rankDownSprite.Get(); }
    engine::Color RankDownColor() const { return rankDownColor; }
    float RankCounterAnimationDuration() const { return rankCounterAnimationDuration; }
    float PopupShowAnimationDuration() const { return popupAppearDuration; }
    float PopupHideAnimationDuration() const { return popupDisappearDuration; }
    std::int32_t MinInitialRank() const { return minInitialRankPosition; }
    std::int32_t MaxInitialRank() const { return maxInitialRankPosition; }
    std::pair<std::int32_t, std::int32_t> RankDecrement() const { return rankDecrement; }

    // From the smaller component + 1 up to the larger; equal components give that value.
    std::int32_t RandomRankDecrement() const;
    // A random name, then a random flag. Without names the name is empty, without flags there is no icon.
    PlayerInfo CreatePlayerInfo();
    // Splits the text asset at every line feed, keeping empty entries.
    void InitializeUsernames();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string playerName;
    engine::AssetLink<engine::TextAsset> usernamesText;
    std::vector<engine::AssetLink<engine::Sprite>> countries;
    engine::AssetLink<engine::Sprite> rankUpSprite;
    engine::Color rankUpColor;
    engine::AssetLink<engine::Sprite> rankDownSprite;
    engine::Color rankDownColor;
    float rankCounterAnimationDuration = 0;
    float popupAppearDuration = 0;
    float popupDisappearDuration = 0;
    std::int32_t minInitialRankPosition = 0;
    std::int32_t maxInitialRankPosition = 0;
    std::pair<std::int32_t, std::int32_t> rankDecrement{0, 0};
    std::vector<std::string> usernames;
};

#pragma once
// A leaderboard of invented players on which the player climbs (or drops) a few ranks each time it plays. The
// rank lives in the preferences under "fake.lb.rank"; each initialisation moves it once and stores it. Playing
// scrolls the list over the rank counter's duration while the floating front row counts from the old rank to
// the new one; then the player's own row shows in its place. Tweens run on the default (scaled) time.
//
// The player's row lies so that every row shows a rank of at least 1: climbing, it is the rank's own row among
// the first three; dropping, the third from the bottom, or higher when the rank is too small for that.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboardItem.h"

namespace engine {
class ScrollRect;
}  // namespace engine

class LeaderBoardData;

class FakeLeaderboard : public engine::Behaviour {
public:
    using Item = Orvannet::FakeLeaderboard::Src::UI::FakeLeaderboardItem;
    static constexpr const char* RankKey = "fake.lb.rank";
    static constexpr std::size_t MinimumRows = 3;

    // The stored rank; without one, a first rank drawn anew at each read.
    std::int32_t CurrentRank() const;
    std::int32_t PreviousRank() const { return previousRank; }
    void Initialize(bool up);
    void Initialize() { Initialize(isUp); }
    // Calls back when the list has scrolled; at once, with an error, for a leaderboard it cannot play.
    void Play(std::function<void()> onComplete);
    void Play(bool up, std::function<void()> onComplete);
    void Show();
    void Hide();
    void ResetRank();
    void ShowFrontPlayerItem();
    void HideFrontPlayerItem();

    bool IsInitialized() const { return isInitialized; }
    Item* TargetPlayerItem() const { return targetPlayerItem.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Names what is missing, or none when the leaderboard can be played.
    const char* Problem() const;
    void Scroll(std::function<void()> onComplete);

    engine::Ref<LeaderBoardData> data;
    std::vector<engine::Ref<Item>> items;
    engine::Ref<Item> frontPlayerItem;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<Item> targetPlayerItem;
    bool isInitialized = false;
    bool isUp = true;
    engine::Vector3 initialScale = engine::Vector3::One;
    std::int32_t previousRank = 0;
};

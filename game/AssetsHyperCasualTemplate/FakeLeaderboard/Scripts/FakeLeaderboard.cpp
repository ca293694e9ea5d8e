/*
 * Stages a rank change on a made-up leaderboard. Initialize moves the rank kept in the
 * preferences, fills the rows around the new rank and puts the player's old rank on a separate
 * front row. Scroll then moves the list while the front row's counter runs to the new rank, and at
 * the end swaps the front row for the real one. The isInitialized flag links the two steps: Play
 * prepares the board if needed, and the end of a scroll clears it, so the next play moves the rank
 * again. Show and Hide only scale the whole board.
 */
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboard.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetField.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/Counter.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/LeaderBoardData.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"

namespace {

std::int32_t DrawFirstRank(const LeaderBoardData& data) {
    return engine::Random::Range(data.MinInitialRank(), data.MaxInitialRank());
}

}  // namespace

// Hide scales the board to zero, so the scale that Show returns to must be remembered beforehand.
void FakeLeaderboard::Awake() { initialScale = GetTransform().LocalScale(); }

// Returns the reason as the end of the log sentence in Initialize, or null when all is set. The
// scroll view is not checked, because Initialize and Scroll can do without it.
const char* FakeLeaderboard::Problem() const {
    if (!data) return "no leaderboard data";
    if (items.size() < MinimumRows) return "fewer than three rows";
    for (const auto& item : items) {
        if (!item) return "a row that is not set";
    }
    if (!frontPlayerItem) return "no front row";
    return nullptr;
}

std::int32_t FakeLeaderboard::CurrentRank() const {
    if (!data) {
        engine::Log::Error("The leaderboard '{}' has no data to draw a first rank from.", Name());
        return engine::Preferences::Default().GetInt(RankKey, 1);
    }
    // The random rank is only the fallback for a missing key and is not stored here; Initialize
    // and ResetRank do the storing.
    return engine::Preferences::Default().GetInt(RankKey, DrawFirstRank(*data));
}

void FakeLeaderboard::ResetRank() {
    if (!data) {
        engine::Log::Error("The leaderboard '{}' has no data to draw a first rank from: the rank stays.", Name());
        return;
    }
    engine::Preferences::Default().SetInt(RankKey, DrawFirstRank(*data));
    engine::Preferences::Default().Save();
}

void FakeLeaderboard::Initialize(bool up) {
    if (const char* problem = Problem()) {
        engine::Log::Error("The leaderboard '{}' cannot be initialised: {}.", Name(), problem);
        return;
    }
    isUp = up;
    previousRank = CurrentRank();
    const std::int64_t change = data->RandomRankDecrement();
    // Worked out in 64 bits so that neither direction can overflow before the clamp. Going up from
    // rank 3 by 5 gives -2, which becomes 1.
    const std::int64_t moved = up ? std::int64_t{previousRank} - change : std::int64_t{previousRank} + change;
    const auto rank = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(moved, 1, std::numeric_limits<std::int32_t>::max()));
    // Stored before any animation, so the new rank holds even if the scroll is never played or is
    // cut short.
    engine::Preferences::Default().SetInt(RankKey, rank);
    engine::Preferences::Default().Save();

    const auto rows = static_cast<std::int32_t>(items.size());
    // Picks the player's row: third from the top going up, third from the bottom going down,
    // nearer the top for small ranks so that no row falls below rank 1. With 10 rows and rank 50,
    // going up gives index 2 and a top row of 48; going down gives index 7 and a top row of 43.
    // Rank 2 gives index 1 either way. Fewer than three rows would make the index negative going
    // down.
    const std::int32_t index = up ? std::min(rank - 1, 2) : std::min(rows - 3, rank - 1);
    for (std::int32_t i = 0; i < rows; ++i) items[static_cast<std::size_t>(i)]->Initialize(data->CreatePlayerInfo(), rank - index + i);

    const PlayerInfo player{up ? data->RankUpSprite() : data->RankDownSprite(), data->PlayerName()};
    const engine::Color color = up ? data->RankUpColor() : data->RankDownColor();
    targetPlayerItem = items[static_cast<std::size_t>(index)];
    // Overwrites the made-up player that the loop put in this row.
    targetPlayerItem->Initialize(player, rank);
    targetPlayerItem->SetIconColor(color);
    // Hidden while the front row stands in for the player; the end of the scroll shows it again.
    targetPlayerItem->HideContent();

    ShowFrontPlayerItem();
    frontPlayerItem->Initialize(player, previousRank);
    frontPlayerItem->SetIconColor(color);

    // Start of the scroll, which then runs from 0.25 to 1 going up or from 0.75 to 0 going down.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(up ? 0.25f : 0.75f);
    isInitialized = true;
}

void FakeLeaderboard::Play(std::function<void()> onComplete) {
    if (!isInitialized) Initialize();
    Scroll(std::move(onComplete));
}

void FakeLeaderboard::Play(bool up, std::function<void()> onComplete) {
    // A board prepared for the same direction is used as it is. For the other direction it is
    // prepared again, which also moves the stored rank again.
    if (!isInitialized || up != isUp) Initialize(up);
    Scroll(std::move(onComplete));
}

void FakeLeaderboard::Scroll(std::function<void()> onComplete) {
    if (!isInitialized) {
        // Initialize said why; the caller goes on at once rather than wait for a scroll that never ends.
        if (onComplete) onComplete();
        return;
    }
    const float duration = data->RankCounterAnimationDuration();
    engine::Ref<FakeLeaderboard> self(this);
    auto finish = [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        if (self->targetPlayerItem) self->targetPlayerItem->ShowContent();
        self->HideFrontPlayerItem();
        // Cleared before the callback, so a callback that plays again gets a freshly prepared
        // board.
        self->isInitialized = false;
        if (onComplete) onComplete();
    };
    if (scrollRect) {
        // The scroll view serves as the tween's id, so a new scroll replaces one still running.
        engine::Tweens::Kill(scrollRect.Get());
        engine::Tweens::NewSequence()
            .Append(engine::UITweens::DoVerticalNormalizedPos(*scrollRect, isUp ? 1.0f : 0.0f, duration))
            .SetEase(engine::Ease::Linear)
            .SetId(scrollRect.Get())
            .SetTarget(this)
            .OnComplete(std::move(finish));
    } else {
        engine::Log::Warning("The leaderboard '{}' has no scroll view: only the counter runs.", Name());
        // Waits as long as the scroll would have taken, so the swap and the callback still come
        // when the counter's time is up.
        engine::Tweens::DelayedCall(duration, std::move(finish)).SetTarget(this);
    }
    // Initialize has already stored the new rank, so this reads the rank to count to.
    if (Counter* counter = frontPlayerItem->RankCounter()) counter->SetCount(CurrentRank(), duration);
}

void FakeLeaderboard::Show() {
    // Show and Hide share the transform as tween id, so each one cuts the other short and carries
    // on from the current scale.
    engine::Tweens::Kill(&GetTransform());
    const float duration = data ? data->PopupShowAnimationDuration() : 0.0f;
    engine::Tweens::DoScale(GetTransform(), initialScale, duration).SetId(&GetTransform());
}

void FakeLeaderboard::Hide() {
    engine::Tweens::Kill(&GetTransform());
    const float duration = data ? data->PopupHideAnimationDuration() : 0.0f;
    engine::Tweens::DoScale(GetTransform(), engine::Vector3::Zero, duration).SetId(&GetTransform());
}

// Switches the row's parent, so anything else under that parent appears and disappears with it. A
// row without a parent is left as it is.
void FakeLeaderboard::ShowFrontPlayerItem() {
    if (!frontPlayerItem) return;
    if (engine::Transform* parent = frontPlayerItem->GetTransform().Parent()) parent->GetGameObject().SetActive(true);
}

void FakeLeaderboard::HideFrontPlayerItem() {
    if (!frontPlayerItem) return;
    if (engine::Transform* parent = frontPlayerItem->GetTransform().Parent()) parent->GetGameObject().SetActive(false);
}

void FakeLeaderboard::OnDestroy() {
    engine::Tweens::Kill(&GetTransform());
    if (scrollRect) engine::Tweens::Kill(scrollRect.Get());
}

void FakeLeaderboard::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::AssetField(v, "data", data);
    engine::Field(v, "items", items);
    engine::Field(v, "frontPlayerItem", frontPlayerItem);
    engine::Field(v, "scrollRect", scrollRect);
    engine::Field(v, "isUp", isUp);
}

ENGINE_REGISTER_TYPE(FakeLeaderboard, "FakeLeaderboard", "Behaviour")

// The stored fake rank, or null before any leaderboard stored one.
REGISTER_RUN_SUMMARY_SECTION("fakeLeaderboard", []() -> nlohmann::json {
    engine::Preferences& preferences = engine::Preferences::Default();
    if (!preferences.HasKey(FakeLeaderboard::RankKey)) return {{"rank", nullptr}};
    // The key exists at this point, so the fallback 0 is not used.
    return {{"rank", preferences.GetInt(FakeLeaderboard::RankKey, 0)}};
});

#pragma once
// The world's running tweens. Each frame, in FramePhase::Tweens, every top-level tween and sequence steps by
// the scaled frame time (or the unscaled one when it ignores the time scale), in the order they were made; a
// sequence steps the tweens it holds. Ended tweens are freed after the step, never while game code they called
// is running, so a callback may kill its own tween. Handles find tweens by slot and serial and read a freed or
// reused slot as ended.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager : public WorldModule {
public:
    TweenManager();

    template <class Core, class... A>
    Core& Create(A&&... args) {
        auto owned = std::make_unique<Core>(std::forward<A>(args)...);
        Core& core = *owned;
        Register(std::move(owned));
        return core;
    }

    // The tween a handle names, or none once it ended.
    TweenCore* Find(std::uint32_t slot, std::uint64_t serial) const;

    // Each ends the matching top-level tweens and sequences, without completing them and without callbacks,
    // and returns how many it ended.
    int KillById(const TweenId& id);
    int KillByTarget(const Object* target);
    int KillAll();
    bool IsTweening(const TweenId& id, bool onlyPlaying) const;
    // Top-level tweens and sequences that have not ended.
    int ActiveCount() const;

    // One frame step; the frame loop runs it.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint64_t serial = 0;
    };

    void Register(std::unique_ptr<TweenCore> core);
    template <class Match>
    int KillWhere(Match&& match);
    void FreeEnded();
    // Moves ended tweens from the running list to the ended one and drops those now held by a sequence.
    void SortOut();
    void Free(TweenCore& core);

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<TweenCore*> running;  // top-level tweens in the order they were made
    std::vector<TweenCore*> ended;  // sorted out of the running list, freed after the next step
    std::uint64_t departuresSorted = 0;  // TweenCore::Departures() when the running list was last sorted out
    bool updating = false;
};

}  // namespace engine

#pragma once
// The world's running tweens. Each frame, in FramePhase::Tweens, every top-level tween and sequence steps by
// the scaled frame time (or the unscaled one when it ignores the time scale), in the order they were made; a
// sequence steps the tweens it holds. Ended tweens are freed after the step, never while game code they called
// is running, so a callback may kill its own tween. Handles find tweens by slot and serial and read a freed or
// reused slot as ended. Top-level tweens are also listed by id, so that a kill or a question by id reads only
// the tweens of that id.
#include <cstdint>
#include <cstddef>
#include <memory>
#include <unordered_map>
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
    void SetId(TweenCore& core, const TweenId& id);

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

    struct IdHash {
        std::size_t operator()(const TweenId& id) const { return id.Hash(); }
    };
    using IdLists = std::unordered_map<TweenId, std::vector<TweenCore*>, IdHash>;

    void Register(std::unique_ptr<TweenCore> core);
    void Unindex(TweenCore& core);
    void Drop(IdLists::iterator list);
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
    // The tweens of each id that were top-level and running when listed: a kill by id drops its whole list,
    // freeing drops one tween. The order within a list is none.
    IdLists byId;
    IdLists::node_type spareList;  // the last list dropped, kept so that the next new id allocates nothing
    std::uint64_t departuresSorted = 0;  // TweenCore::Departures() when the running list was last sorted out
    bool updating = false;
};

}  // namespace engine

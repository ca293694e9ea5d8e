#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Serials run on across worlds, so a handle kept from an earlier world never finds a tween of this one.
std::uint64_t nextSerial = 1;

}  // namespace

TweenManager::TweenManager() {
    // The module lives as long as the world and its hooks, so the hook never outlives it.
    World::Get().AddHook(FramePhase::Tweens, [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    core->slot = slot;
    core->serial = nextSerial++;
    running.push_back(core.get());
    slots[slot].serial = core->serial;
    slots[slot].core = std::move(core);
}

TweenCore* TweenManager::Find(std::uint32_t slot, std::uint64_t serial) const {
    if (slot >= slots.size() || slots[slot].serial != serial || serial == 0) return nullptr;
    TweenCore* core = slots[slot].core.get();
    return core && !core->killed ? core : nullptr;
}

void TweenManager::SetId(TweenCore& core, const TweenId& id) {
    Unindex(core);
    core.id = id;
    // A tween in a sequence or ended is never killed or found by its id again.
    if (!id.IsSet() || core.killed || core.parent) return;
    auto found = byId.find(id);
    if (found == byId.end()) {
        if (spareList) {
            spareList.key() = id;
            found = byId.insert(std::move(spareList)).position;
        } else {
            found = byId.emplace(id, std::vector<TweenCore*>()).first;
        }
    }
    std::vector<TweenCore*>& list = found->second;
    core.idIndex = static_cast<std::uint32_t>(list.size());
    list.push_back(&core);
}

void TweenManager::Unindex(TweenCore& core) {
    if (core.idIndex == TweenCore::NotIndexed) return;
    auto found = byId.find(core.id);
    std::vector<TweenCore*>& list = found->second;
    TweenCore* last = list.back();
    list[core.idIndex] = last;
    last->idIndex = core.idIndex;
    list.pop_back();
    core.idIndex = TweenCore::NotIndexed;
    if (list.empty()) Drop(found);
}

void TweenManager::Drop(IdLists::iterator list) {
    spareList = byId.extract(list);
    spareList.mapped().clear();
}

template <class Match>
int TweenManager::KillWhere(Match&& match) {
    int count = 0;
    // Indexed: a tween made by game code during the kill would move the list.
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenCore* core = running[i];
        if (core->killed || core->parent || !match(*core)) continue;
        core->MarkKilled();
        ++count;
    }
    // Outside a step the list is sorted out at once, so the next kill by target does not read again every
    // tween ended since the last frame (a kill by id reads only its id's list); inside one the step's loop
    // holds places in the list. Nothing is freed here.
    if (!updating && TweenCore::Departures() != departuresSorted) SortOut();
    return count;
}

int TweenManager::KillById(const TweenId& id) {
    if (!id.IsSet()) return 0;
    auto found = byId.find(id);
    if (found == byId.end()) return 0;
    // Ending a tween runs no game code, so nothing lists a tween under the id while the list is read.
    int count = 0;
    for (TweenCore* core : found->second) {
        core->idIndex = TweenCore::NotIndexed;
        if (core->killed || core->parent) continue;
        core->MarkKilled();
        ++count;
    }
    Drop(found);
    return count;
}

int TweenManager::KillByTarget(const Object* target) {
    if (!target) return 0;
    const ObjectLife* life = target->Life().get();
    return KillWhere([&](const TweenCore& core) { return core.HasTarget(life); });
}

int TweenManager::KillAll() {
    return KillWhere([](const TweenCore&) { return true; });
}

bool TweenManager::IsTweening(const TweenId& id, bool onlyPlaying) const {
    auto found = byId.find(id);
    if (found == byId.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const TweenCore* core) {
        return !core->killed && !core->parent && (!onlyPlaying || core->playing);
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(running.begin(), running.end(),
                                          [](const TweenCore* core) { return !core->killed && !core->parent; }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating) return;
    updating = true;
    // Tweens made during the step wait for the next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = running[i];
        if (core->killed || core->parent || !core->playing) continue;
        core->Advance(core->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        if (core->completed) core->MarkKilled();
    }
    updating = false;
    if (TweenCore::Departures() != departuresSorted || !ended.empty()) FreeEnded();
}

void TweenManager::FreeEnded() {
    // The list is sorted out before anything is freed: freeing a sequence frees the tweens it holds, which
    // may still stand later in the list.
    SortOut();
    for (TweenCore* core : ended) Free(*core);
    ended.clear();
}

void TweenManager::SortOut() {
    departuresSorted = TweenCore::Departures();
    std::size_t write = 0;
    for (std::size_t read = 0; read < running.size(); ++read) {
        TweenCore* core = running[read];
        if (core->parent) continue;  // now held by a sequence
        if (core->killed) {
            ended.push_back(core);
            continue;
        }
        running[write++] = core;
    }
    running.resize(write);
}

void TweenManager::Free(TweenCore& core) {
    if (core.IsSequence()) {
        for (const auto& item : static_cast<SequenceCore&>(core).Items()) {
            if (item.tween) Free(*item.tween);
        }
    }
    Unindex(core);
    const std::uint32_t slot = core.slot;
    slots[slot].serial = 0;
    slots[slot].core.reset();
    freeSlots.push_back(slot);
}

}  // namespace engine

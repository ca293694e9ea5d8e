#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"

namespace engine {

namespace {

// Wait lengths are floats measured on double clocks: 0.1f is a hair above 0.1, and without some slack a wait of
// 0.1f at 0.1 s frames would cost a frame more than it reads. A microsecond is far below any frame.
constexpr double TimeSlack = 1e-6;

// Negative and not-a-number lengths wait for the next frame only.
double WaitLength(double seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Routine routine, std::uint64_t owner, std::string debugName) {
    if (!routine) {
        Log::Error("RoutineScheduler::Start: the routine of owner {} is empty or already started", owner);
        return {};
    }
    // Ended entries pile up when nobody runs passes (a paused loop, tests); keep them bounded.
    if (entries.size() - running > std::max<std::size_t>(64, running)) Compact();
    Entry& entry = Add(routine.Release(), owner, std::move(debugName));
    RoutineHandle handle{entry.id};
    Step(entry);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle.id)) End(*entry);
}

void RoutineScheduler::StopAllOf(std::uint64_t owner) {
    if (owner == 0 || !runningByOwner.contains(owner)) return;
    // By index: a frame's destructor may start routines, and those of this owner end too.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.owner == owner) End(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.id);
    return entry && !entry->ended;
}

void RoutineScheduler::ResumeDue() {
    if (inPass || depth > 0) {
        Log::Error("RoutineScheduler::ResumeDue: called from inside a routine pass; ignored");
        return;
    }
    inPass = true;
    // Routines started during the pass sit behind this count and wait for the next one.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (IsDue(entry)) Step(entry);
        ResumeWoken();
    }
    inPass = false;
    Compact();
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < entries.size(); ++i) End(*entries[i]);
    Compact();
}

RoutineScheduler::Entry& RoutineScheduler::Add(Routine::Frame frame, std::uint64_t owner, std::string debugName) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId;
    entry->owner = owner;
    entry->debugName = std::move(debugName);
    entry->frame = frame;
    entry->suspendedInFrame = now.frame;
    ++running;
    ++runningByOwner[owner];
    entries.push_back(std::move(entry));
    return *entries.back();
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const std::unique_ptr<Entry>& entry, std::uint64_t key) { return entry->id < key; });
    return it != entries.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Step(Entry& entry) {
    entry.executing = true;
    ++depth;
    entry.frame.resume();
    --depth;
    entry.executing = false;

    Routine::promise_type& promise = entry.frame.promise();
    if (promise.error) LogError(entry, std::exchange(promise.error, nullptr), "step");
    if (entry.ended) {
        // Stopped while it ran: the frame could not go then.
        DestroyFrame(entry);
    } else if (entry.frame.done()) {
        End(entry);
    } else {
        Arm(entry);
    }
}

void RoutineScheduler::Arm(Entry& entry) {
    Routine::promise_type& promise = entry.frame.promise();
    Routine::Wait wait = std::exchange(promise.wait, {});
    entry.kind = wait.kind;
    entry.condition = std::move(wait.condition);
    entry.suspendedInFrame = now.frame;
    entry.target = 0;
    entry.targetEnded = false;

    using Kind = Routine::Wait::Kind;
    switch (wait.kind) {
        case Kind::NextFrame:
        case Kind::Until:
        case Kind::While:
            break;
        case Kind::ScaledSeconds:
            entry.due = now.scaledTime + WaitLength(wait.seconds);
            break;
        case Kind::RealSeconds:
            entry.due = now.realTime + WaitLength(wait.seconds);
            break;
        case Kind::Handle: {
            entry.target = wait.handle.id;
            Entry* target = Find(entry.target);
            if (target && !target->ended)
                target->waiters.push_back(entry.id);
            else
                entry.targetEnded = true;
            break;
        }
        case Kind::Child: {
            Routine child = std::move(promise.child);
            // The parent is registered as waiter before the child's first step, which may already end it.
            Entry& started = Add(child.Release(), entry.owner, entry.debugName);
            entry.target = started.id;
            started.waiters.push_back(entry.id);
            Step(started);
            break;
        }
    }
}

bool RoutineScheduler::IsDue(Entry& entry) {
    if (entry.ended || entry.executing || entry.suspendedInFrame >= now.frame) return false;
    using Kind = Routine::Wait::Kind;
    switch (entry.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::ScaledSeconds:
            return now.scaledTime + TimeSlack >= entry.due;
        case Kind::RealSeconds:
            return now.realTime + TimeSlack >= entry.due;
        case Kind::Handle:
        case Kind::Child:
            return entry.targetEnded;
        case Kind::Until:
        case Kind::While:
            break;
    }
    bool holds = false;
    ++depth;
    try {
        holds = entry.condition();
    } catch (...) {
        --depth;
        LogError(entry, std::current_exception(), "wait condition");
        End(entry);
        return false;
    }
    --depth;
    // The condition may have stopped its own routine.
    if (entry.ended) return false;
    return entry.kind == Kind::Until ? holds : !holds;
}

void RoutineScheduler::End(Entry& entry) {
    if (entry.ended) return;
    entry.ended = true;
    --running;
    if (auto it = runningByOwner.find(entry.owner); it != runningByOwner.end() && --it->second == 0)
        runningByOwner.erase(it);
    std::vector<std::uint64_t> waiters = std::exchange(entry.waiters, {});
    if (entry.kind == Routine::Wait::Kind::Child && !entry.targetEnded) {
        if (Entry* child = Find(entry.target)) End(*child);
    }
    // The condition is left alone: End may be called from inside it. It goes with the entry.
    if (!entry.executing) DestroyFrame(entry);
    for (std::uint64_t id : waiters) {
        Entry* waiter = Find(id);
        if (!waiter || waiter->ended || waiter->target != entry.id) continue;
        if (waiter->kind != Routine::Wait::Kind::Handle && waiter->kind != Routine::Wait::Kind::Child) continue;
        waiter->targetEnded = true;
        if (inPass) woken.push_back(id);
    }
}

void RoutineScheduler::DestroyFrame(Entry& entry) {
    Routine::Frame frame = std::exchange(entry.frame, {});
    if (!frame) return;
    // The frame's locals are destroyed here, and their destructors may call back into the scheduler.
    ++depth;
    frame.destroy();
    --depth;
}

void RoutineScheduler::LogError(const Entry& entry, std::exception_ptr error, const char* during) const {
    std::string where = entry.debugName.empty()
                            ? fmt::format("Routine #{} of owner {} ({})", entry.id, entry.owner, during)
                            : fmt::format("Routine {} #{} of owner {} ({})", entry.debugName, entry.id, entry.owner,
                                          during);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(where, e);
    } catch (...) {
        LogUnknownException(where);
    }
}

void RoutineScheduler::ResumeWoken() {
    // By index: resuming a waiter may end it and wake its own waiters.
    for (std::size_t i = 0; i < woken.size(); ++i) {
        Entry* waiter = Find(woken[i]);
        if (waiter && IsDue(*waiter)) Step(*waiter);
    }
    woken.clear();
}

void RoutineScheduler::Compact() {
    if (inPass || depth > 0) return;
    std::vector<std::unique_ptr<Entry>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->ended)
            dead.push_back(std::move(entries[i]));
        else
            entries[kept++] = std::move(entries[i]);
    }
    entries.resize(kept);
    // Conditions die with their entries, and their captures may call back in; the list is consistent by now.
    ++depth;
    dead.clear();
    --depth;
}

}  // namespace engine

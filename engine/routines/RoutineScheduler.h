#pragma once
// Runs routines for one world. The frame loop sets the time at the start of each frame (SetNow) and calls
// ResumeDue once a frame after Update; behaviours start routines with their owner's instance id, and the
// object model calls StopAllOf(owner) when the owner is deactivated or destroyed. Owner 0 is the global
// runner, which outlives every scene: StopAllOf never stops it.
//
// Timing: every wait lasts at least until the next frame's pass, also a wait of 0 seconds and a condition that
// already holds. A pass resumes, in start order, each routine whose wait is satisfied; a routine started
// during a pass runs its first step inside Start and is not resumed again in that pass. A routine waiting on
// another resumes in the same pass, right after the one it waits on ends (so a parent goes on in the frame its
// child finishes), unless it already ran in this pass.
//
// Stopping is always safe: from inside the stopped routine (it ends at its next suspension and never
// resumes), of a routine that already ended, and with a stale handle. A frame is never destroyed while it runs.
// An error escaping a routine step is logged with the routine's name and ends that routine; whoever waited on
// it then resumes as for any end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineTime.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Frees every routine's frame without running it.
    ~RoutineScheduler();

    // Runs the routine up to its first wait and returns its handle; the handle is empty for an empty routine.
    // The debug name, if any, is used instead of the id when an error of the routine is logged.
    RoutineHandle Start(Routine routine, std::uint64_t owner, std::string debugName = {});
    void Stop(RoutineHandle handle);
    // Stops every routine of the owner, the children they wait on included. Owner 0 is never stopped.
    void StopAllOf(std::uint64_t owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines that have started and not ended.
    std::size_t Count() const { return running; }

    void SetNow(RoutineTime time) { now = time; }
    const RoutineTime& Now() const { return now; }
    void ResumeDue();
    // Destroys every frame without running anything: for shutdown and tests.
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::uint64_t owner = 0;
        std::string debugName;
        Routine::Frame frame;
        Routine::Wait::Kind kind = Routine::Wait::Kind::NextFrame;
        double due = 0;
        std::function<bool()> condition;
        std::uint64_t target = 0;
        // Set when the routine it waits on ends.
        bool targetEnded = false;
        std::vector<std::uint64_t> waiters;
        // The frame in which it last suspended; it resumes in a later one.
        std::uint64_t suspendedInFrame = 0;
        bool executing = false;
        bool ended = false;
    };

    Entry& Add(Routine::Frame frame, std::uint64_t owner, std::string debugName);
    Entry* Find(std::uint64_t id) const;
    void Step(Entry& entry);
    void Arm(Entry& entry);
    bool IsDue(Entry& entry);
    void End(Entry& entry);
    void DestroyFrame(Entry& entry);
    void LogError(const Entry& entry, std::exception_ptr error, const char* during) const;
    void ResumeWoken();
    void Compact();

    // In start order, which is id order; ended entries stay until no pass or step can still refer to them.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::uint64_t> woken;
    // Running routines per owner: most owners being deactivated have none, and StopAllOf need not look.
    std::unordered_map<std::uint64_t, std::size_t> runningByOwner;
    RoutineTime now;
    std::uint64_t lastId = 0;
    std::size_t running = 0;
    // How many calls into game code (steps, conditions, frame destructors) are under way.
    int depth = 0;
    bool inPass = false;
};

}  // namespace engine

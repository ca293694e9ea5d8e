/*
 * Counts waiting operations down by frames and runs their actions when due. Add gives the step and
 * the returned handle one shared state, through which the handle can cancel or finish the
 * operation before its turn. Run, called with the frame number, advances the pending operations in
 * request order.
 */
#include "engine/routines/CompletionStep.h"

#include <algorithm>
#include <utility>

#include "engine/events/Exceptions.h"

namespace engine {

float PendingCompletion::Progress() const {
    if (!state) return 0;
    // A cancelled operation falls through and keeps the share it had reached, such as 2 of 4
    // frames giving 0.5.
    if (!state->pending && state->passed >= state->frames) return 1;
    return std::min(1.0f, static_cast<float>(state->passed) / static_cast<float>(state->frames));
}

void PendingCompletion::Cancel() {
    if (!state) return;
    state->pending = false;
    state->complete = nullptr;
}

void PendingCompletion::CompleteNow() {
    if (IsPending()) Finish(*state);
}

void PendingCompletion::Finish(State& s) {
    // Settled before the action runs, so cancelling or completing the same handle from inside it
    // does nothing.
    s.pending = false;
    s.passed = s.frames;
    // Moved out first: the action may hold the handle, and it goes once it has run.
    auto complete = std::move(s.complete);
    s.complete = nullptr;
    if (complete) CallGuarded("asynchronous completion", complete);
}

PendingCompletion CompletionStep::Add(std::uint64_t currentFrame, int frames, std::function<void()> complete) {
    auto state = std::make_shared<PendingCompletion::State>();
    state->requestedFrame = currentFrame;
    // At least one frame also keeps Progress from dividing by zero.
    state->frames = std::max(1, frames);
    state->complete = std::move(complete);
    waiting.push_back(state);
    return PendingCompletion(std::move(state));
}

void CompletionStep::Run(std::uint64_t frame) {
    std::vector<std::shared_ptr<PendingCompletion::State>> due;
    // Actions may call Add, which appends to waiting; swapping first keeps that from changing the
    // list being walked.
    due.swap(waiting);
    std::vector<std::shared_ptr<PendingCompletion::State>> kept;
    for (auto& state : due) {
        // Checked as each turn comes, so an action can still cancel a later operation in the same
        // pass. Cancelled entries leave the list here.
        if (!state->pending) continue;
        // Requested in frame 10 with 2 frames: frame 10 does not count, 11 makes passed 1, and 12
        // completes it.
        if (state->requestedFrame < frame && ++state->passed >= state->frames) {
            PendingCompletion::Finish(*state);
            continue;
        }
        kept.push_back(std::move(state));
    }
    // Operations requested by the completions that just ran come after those that were already waiting.
    for (auto& state : waiting) kept.push_back(std::move(state));
    waiting = std::move(kept);
}

void CompletionStep::Clear() {
    for (auto& state : waiting) {
        state->pending = false;
        state->complete = nullptr;
    }
    waiting.clear();
}

}  // namespace engine

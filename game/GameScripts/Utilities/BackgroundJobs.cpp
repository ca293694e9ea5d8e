/*
 * Runs each job on its own thread and tracks it in a list entry that pairs the thread with a
 * finished flag. Start adds entries and sweeps out the finished ones, so a finished thread stays
 * listed until the next Start or the destructor. The mutex guards the list; the flags are atomic
 * because job threads set them without taking it.
 */
#include "game/GameScripts/Utilities/BackgroundJobs.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/routines/MainThreadQueue.h"

BackgroundJobs::~BackgroundJobs() {
    std::list<Entry> stopping;
    {
        // The list is only swapped out under the lock. The joins happen after it is released, so a
        // job that calls Running while winding down does not deadlock with the destructor.
        std::lock_guard lock(mutex);
        stopping.swap(entries);
    }
    // Every job is asked first, so that they wind down together; each thread is joined as it is destroyed.
    for (Entry& entry : stopping) entry.thread.request_stop();
}

void BackgroundJobs::Start(Job job) {
    if (!job) throw engine::ArgumentNullException("BackgroundJobs::Start: job is empty");
    // Shared by the entry and the thread, so the flag lives as long as either one uses it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex);
    ReapFinished();
    entries.push_back({finished, std::jthread([job = std::move(job), finished](std::stop_token stop) {
                           try {
                               job(stop);
                           } catch (const std::exception& e) {
                               // The log belongs to the main thread.
                               std::string what = e.what();
                               engine::MainThreadQueue::Main().Post(
                                   [what] { engine::Log::Error("A background job failed: {}", what); });
                           } catch (...) {
                               engine::MainThreadQueue::Main().Post(
                                   [] { engine::Log::Error("A background job failed with an unknown error"); });
                           }
                           // Set after the catch blocks, so a job that threw also counts as
                           // finished and can be reaped.
                           finished->store(true);
                       })});
}

std::size_t BackgroundJobs::Running() const {
    std::lock_guard lock(mutex);
    std::size_t running = 0;
    for (const Entry& entry : entries) running += entry.finished->load() ? 0 : 1;
    return running;
}

void BackgroundJobs::ReapFinished() {
    entries.remove_if([](const Entry& entry) { return entry.finished->load(); });
}

BackgroundJobs& BackgroundJobs::Shared() {
    // Statics go in the reverse order of their making.
    engine::MainThreadQueue::Main();
    static BackgroundJobs jobs;
    return jobs;
}

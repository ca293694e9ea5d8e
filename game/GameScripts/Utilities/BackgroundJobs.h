#pragma once
// Threads for blocking work off the main thread, such as web requests. Each job runs on a thread of its own
// with a stop token and reports back by posting to the main-thread queue. Destroying the owner asks every
// running job to stop and waits for it, so that no job outlives the queue and services it reports to; a job
// that blocks should watch its token.
#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

class BackgroundJobs {
public:
    using Job = std::function<void(std::stop_token)>;

    BackgroundJobs() = default;
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;
    ~BackgroundJobs();

    // Safe from any thread. An error the job raises is logged on the main thread.
    void Start(Job job);
    // Jobs started and not yet finished.
    std::size_t Running() const;

    // The process-wide owner. It is made after the main-thread queue, so at exit it is destroyed first and
    // its jobs are stopped and joined while the queue still exists.
    static BackgroundJobs& Shared();

private:
    struct Entry {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };
    // Joins the threads whose jobs have returned; under the lock.
    void ReapFinished();

    mutable std::mutex mutex;
    std::list<Entry> entries;
};

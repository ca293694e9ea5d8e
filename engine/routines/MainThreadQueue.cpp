/*
 * Passes work to the main thread through a deque guarded by a mutex. Post appends under the lock,
 * and RunPending takes one item at a time and runs it unlocked until the queue is empty.
 */
#include "engine/routines/MainThreadQueue.h"

#include <utility>

#include "engine/events/Exceptions.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Main() {
    // Built on first use; C++ makes that initialisation thread-safe.
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::ResetMain() { Main().Clear(); }

void MainThreadQueue::Post(std::function<void()> item) {
    if (!item) throw ArgumentNullException("MainThreadQueue::Post: item is empty");
    std::lock_guard lock(mutex);
    items.push_back(std::move(item));
}

void MainThreadQueue::RunPending() {
    for (;;) {
        std::function<void()> item;
        {
            std::lock_guard lock(mutex);
            if (items.empty()) return;
            item = std::move(items.front());
            items.pop_front();
        }
        // Outside the lock: the item may post again, and its captures may post as they are destroyed.
        CallGuarded("main thread queue item", item);
    }
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return items.size();
}

void MainThreadQueue::Clear() {
    // Declared outside the locked block, so the dropped items are destroyed after the mutex is
    // released and their captures may post without deadlock.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(items);
    }
}

}  // namespace engine

#include "engine/services/ReadinessDelay.h"

#include "engine/core/World.h"

namespace engine {

bool ReadinessDelay::Start(std::function<void()> onReady) {
    if (IsStarting() || ready) return false;
    // The frames of delay come on top of the frame of the request, which never completes anything.
    pending = World::Get().CompleteAfter(frames + 1, [this, onReady = std::move(onReady)] {
        ready = true;
        if (onReady) onReady();
    });
    return true;
}

}  // namespace engine

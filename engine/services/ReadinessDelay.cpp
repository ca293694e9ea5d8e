#include "engine/services/ReadinessDelay.h"

#include "engine/core/World.h"

namespace engine {

void ReadinessDelay::Start(std::function<void()> onReady) {
    if (Pending()) return;
    // The frames of delay come on top of the frame of the request, which never completes anything.
    pending = World::Get().CompleteAfter(frames + 1, std::move(onReady));
}

}  // namespace engine

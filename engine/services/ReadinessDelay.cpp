#include "engine/services/ReadinessDelay.h"

#include "engine/core/World.h"

namespace engine {

void ReadinessDelay::Start(std::function<void()> callback) {
    if (Pending()) return;
    onReady = std::move(callback);
    left = frames;
    pending = true;
    World::Get().AddPendingCompletion([this] { return Tick(); });
}

bool ReadinessDelay::Tick() {
    if (left-- > 0) return false;
    pending = false;
    auto callback = std::move(onReady);
    onReady = nullptr;
    if (callback) callback();
    return true;
}

}  // namespace engine

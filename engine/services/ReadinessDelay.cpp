#include "engine/services/ReadinessDelay.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

void ReadinessDelay::Start(std::function<void()> callback) {
    if (Pending()) return;
    onReady = std::move(callback);
    left = frames;
    startFrame = Time::FrameCount();
    hook = World::Get().AddHook(FramePhase::AsyncCompletions, [this] { Tick(); });
}

void ReadinessDelay::Tick() {
    if (Time::FrameCount() == startFrame) return;
    if (left-- > 0) return;
    StopCounting();
    auto callback = std::move(onReady);
    onReady = nullptr;
    if (callback) callback();
}

void ReadinessDelay::StopCounting() {
    if (hook == 0) return;
    World::Get().RemoveHook(hook);
    hook = 0;
}

}  // namespace engine

#pragma once

namespace engine {

// The steps of one frame in which engine systems take part, in frame order (see World::Frame).
enum class FramePhase {
    Input,             // input sampling
    AsyncCompletions,  // after the main-thread queue and the catalogue and scene loads (World::AddPendingCompletion)
    Physics,           // once per fixed step, after FixedUpdate: physics and trigger callbacks
    Tweens,
    Navigation,        // agents move along their paths
    Animation,         // animation state and events
    Layout,            // UI layout rebuilds, after LateUpdate
    CameraBrain,
    Draw,              // the window only
    Count
};

}  // namespace engine

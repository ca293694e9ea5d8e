#pragma once

namespace engine {

// The named places in one frame where engine systems take part, in frame order (see World::Frame). Each engine
// system has a place of its own, so the order never depends on which system happened to be made first; hooks
// added to one place run in the order they were added.
enum class FramePhase {
    InputSampling,  // the input system reads the device
    PointerEvents,  // the UI places its canvases and delivers pointer events from this frame's sample
    Physics,        // once per fixed step, after FixedUpdate: physics and trigger callbacks
    Tweens,
    Navigation,     // agents move along their paths
    Animation,      // animators, root motion and animation events
    Particles,      // particle systems, after the animation that may have moved their emitters
    Layout,         // UI layout rebuilds, after LateUpdate
    CameraBrain,
    Audio,          // playback advances by the frame's real time, after the brain has placed the listener
    Draw,           // only while a window draws (World::SetDrawing): visibility to the main camera, then the window
    DebugLines,     // after drawing, so the frame that drew a line has shown it: lines whose time ran out go
    Count
};

}  // namespace engine

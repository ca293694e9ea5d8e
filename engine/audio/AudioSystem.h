#pragma once
// The live audio sources of the world. In the frame's audio step, headless too, it advances their playback by the
// frame's real time; the window adds the sound output on top of this state.
#include <vector>

#include "engine/core/ComponentModule.h"

namespace engine {

class AudioSource;

class AudioSystem : public ComponentModule<AudioSystem, AudioSource> {
public:
    AudioSystem() : ComponentModule(FramePhase::Audio) {}

    void Step();
    void Update(float unscaledDeltaTime);
    const std::vector<AudioSource*>& Sources() const { return Members(); }
};

}  // namespace engine

#pragma once
// The live audio sources of the world. In the frame's audio step, headless too, it advances their playback by the
// frame's real time; the window adds the sound output on top of this state.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldModule {
public:
    AudioSystem();
    static AudioSystem& Get() { return World::Get().Module<AudioSystem>(); }

    void Update(float unscaledDeltaTime);
    const std::vector<AudioSource*>& Sources() const { return sources; }

    // For AudioSource.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

private:
    std::vector<AudioSource*> sources;
};

}  // namespace engine

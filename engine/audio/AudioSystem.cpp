/*
 * Advances each joined source by the frame's unscaled time, so a changed time scale does not alter
 * playback speed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSystem::Step() { Update(Time::UnscaledDeltaTime()); }

void AudioSystem::Update(float unscaledDeltaTime) {
    for (AudioSource* s : Members()) s->Advance(unscaledDeltaTime);
}

}  // namespace engine

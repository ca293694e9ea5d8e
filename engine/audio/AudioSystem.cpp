#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem() {
    World::Get().AddHook(FramePhase::Audio, [this] { Update(Time::UnscaledDeltaTime()); });
}

void AudioSystem::Update(float unscaledDeltaTime) {
    for (AudioSource* s : sources) s->Advance(unscaledDeltaTime);
}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources, &source); }

}  // namespace engine

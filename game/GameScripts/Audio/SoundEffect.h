#pragma once
// Plays the clips of a list in turn or at random, with a jitter of the pitch around the one the source had at
// initialization. A list without clips plays nothing and warns.
#include <vector>

#include "engine/assets/AssetLink.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
}  // namespace engine

class ISoundManager;

class SoundEffect : public engine::Behaviour {
public:
    // The own source, or the manager's effects source when none is set; records its volume and pitch.
    void Initialize(ISoundManager* soundManager);

    // The next clip once over what the source plays, at the volume scale.
    void Play(float volume, bool randomizePitch);
    // The next clip in place of what the source plays; volume -1 keeps the initial volume.
    void StopAndPlay(float volume, bool randomizePitch, bool randomizeTime);
    void PlayRandom(bool randomizePitch);
    // As StopAndPlay with a random clip; the volume is always the one given.
    void StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime);
    void Stop();

    void RandomizePitch();
    // To 1, not to the initial pitch.
    void ResetPitch();
    void ResetVolume();
    // A random playback point of the clip in [0, its length).
    void RandomizePlayback();
    void ResetPlayback();
    // None (warned) when the list is empty.
    engine::AudioClip* GetNextSound();
    engine::AudioClip* GetRandomSound();

    int Count() const { return static_cast<int>(sounds.size()); }
    engine::AudioSource* Source() const { return audioSource.Get(); }
    float InitialVolume() const { return initialVolume; }
    float InitialPitch() const { return initialPitch; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Warns and answers false when there is nothing to play, or nothing to play on.
    bool CanPlay(const char* what) const;
    void SetPitch(bool randomize);
    void PlayInPlace(engine::AudioClip* clip, float volume, bool randomizePitch, bool randomizeTime);

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AssetLink<engine::AudioClip>> sounds;
    engine::Vector2 pitchOffset{0.1f, 0.1f};
    int currentSoundIndex = 0;
    float initialVolume = 1;
    float initialPitch = 1;
};

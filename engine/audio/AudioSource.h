#pragma once
// Plays a clip on its object: volume, pitch, looping, play on enabling, one-shots over whatever plays, and the
// playback position in seconds and in samples. Playback time runs on real (unscaled) time, as sound does on a
// device. A source that is not active and enabled stops and ignores Play.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    struct Voice {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        float time = 0;
        int serial = 0;  // tells one one-shot from another for a sound output
    };

    AudioSource() = default;

    AudioClip* Clip() const { return clip.Get(); }
    // Changing the clip stops the source.
    void SetClip(AudioClip* value);
    float Volume() const { return volume; }
    // Kept within 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    // Kept within -3..3; below 0 the clip plays backwards from its end, at 0 it holds still.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Whether the clip or any one-shot plays.
    bool IsPlaying() const { return playing || !oneShots.empty(); }
    // Whether the clip itself plays, one-shots aside.
    bool IsClipPlaying() const { return playing; }
    // From the set time when stopped or when a time was set since the last play, otherwise from the start.
    void Play();
    // Back to the start; one-shots end too.
    void Stop();
    // Plays the clip once over what the source plays, at the source's volume times the scale.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    // The playback position of the clip, kept within its length.
    float Time() const { return time; }
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    const std::vector<Voice>& OneShots() const { return oneShots; }
    // Counts the plays of the clip, so a sound output can tell a replay from playback going on.
    int PlayCount() const { return playCount; }
    // Playback, for the audio system.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool CanPlay(const char* what) const;

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool playing = false;
    float time = 0;
    bool timeSet = false;  // a time was set since the last Play
    std::vector<Voice> oneShots;
    int playCount = 0;
    int oneShotCount = 0;
};

}  // namespace engine

#pragma once
// Mixes the playing sounds for an output device that asks for samples on a thread of its own. Once a frame the
// main thread hands over a snapshot of what plays (Snapshot, then Submit); the device's callback mixes from the
// last snapshot it took (Mix) and never touches the live sources or clips. A voice that goes on from one snapshot
// to the next keeps the mixer's own playback position, so the main thread's frames do not make the sound jump;
// a new voice, or one whose position moved by more than a quarter of a second (a seek), starts where the
// snapshot says. A voice the mixer played to its end stays silent until a snapshot no longer lists it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioSystem;

class AudioMixer {
public:
    struct Voice {
        std::uint64_t key = 0;  // the same voice has the same key in every snapshot
        std::shared_ptr<const std::vector<float>> samples;  // mono
        int sampleRate = 0;     // of the samples
        double position = 0;    // in samples of the clip
        float pitch = 1;        // below 0 plays backwards, 0 holds still (silent)
        float volume = 1;
        bool loop = false;
        bool ended = false;     // the mixer's own: played to its end
    };

    AudioMixer(int deviceRate, int channels);
    int DeviceRate() const { return deviceRate; }
    int Channels() const { return channels; }

    // What the live sources play now: each playing clip and one-shot, at its volume and pitch (main thread).
    static std::vector<Voice> Snapshot(const AudioSystem& system);
    // Hands a snapshot over (main thread); the next Mix takes it.
    void Submit(std::vector<Voice> voices);
    // Fills frames * channels interleaved samples, the voices resampled to the device rate by linear
    // interpolation and summed, kept within -1..1 (device thread).
    void Mix(float* out, int frames);

private:
    void TakeSubmitted();

    int deviceRate;
    int channels;
    std::mutex mutex;
    std::vector<Voice> submitted;
    bool hasSubmitted = false;
    std::vector<Voice> voices;  // the device thread's own
    std::vector<Voice> incoming;
};

}  // namespace engine

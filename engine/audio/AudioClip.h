#pragma once
// Sound samples with their rate. Content describes a clip as a generated tone (a frequency and a length), which
// is all the headless game needs; the window's output plays the samples.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public DataAsset {
public:
    AudioClip() = default;

    // A sine tone at half amplitude; a length or rate of 0 or less gives an empty clip.
    static std::unique_ptr<AudioClip> CreateTone(std::string name, float toneFrequency, float seconds,
                                                int sampleRate = 44100);

    // Seconds.
    float Length() const;
    // Samples per second.
    int Frequency() const { return sampleRate; }
    int SampleCount() const { return static_cast<int>(samples->size()); }
    const std::vector<float>& Samples() const { return *samples; }
    // The samples as they stand, for a sound output on another thread: they stay alive while it holds them,
    // whatever becomes of the clip.
    std::shared_ptr<const std::vector<float>> SharedSamples() const { return samples; }
    float ToneFrequency() const { return toneFrequency; }

    // Documents give "toneFrequency", "length" and "sampleRate"; the samples are generated on reading.
    void VisitFields(FieldVisitor& v) override;

private:
    void Generate(float seconds);

    float toneFrequency = 440;
    int sampleRate = 44100;
    std::shared_ptr<const std::vector<float>> samples = std::make_shared<const std::vector<float>>();
};

}  // namespace engine

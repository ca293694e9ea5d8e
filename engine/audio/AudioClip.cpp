/*
 * Builds a clip's samples from a tone frequency, a length and a rate, both for CreateTone and for
 * documents. Either path sets the frequency and rate first and then calls Generate, which reads
 * them. Length is worked out from the sample count, not stored.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"

ENGINE_REGISTER_TYPE(engine::AudioClip, "AudioClip", "")

namespace engine {

std::unique_ptr<AudioClip> AudioClip::CreateTone(std::string name, float toneFrequency, float seconds,
                                                 int sampleRate) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->toneFrequency = toneFrequency;
    clip->sampleRate = sampleRate > 0 ? sampleRate : 0;
    clip->Generate(seconds);
    return clip;
}

float AudioClip::Length() const {
    return sampleRate > 0 ? static_cast<float>(samples->size()) / static_cast<float>(sampleRate) : 0.0f;
}

void AudioClip::Generate(float seconds) {
    // A new buffer, never the old one changed: a sound output may still be playing it.
    auto generated = std::make_shared<std::vector<float>>();
    if (seconds > 0 && sampleRate > 0) {
        // Rounded to whole samples: 0.5 s at 44100 gives 22050, while 0.00001 s comes to 0.441 and
        // so gives an empty clip.
        auto count = static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
        generated->resize(count);
        const double step = 2.0 * 3.14159265358979323846 * toneFrequency / sampleRate;
        for (std::size_t i = 0; i < count; ++i) {
            (*generated)[i] = static_cast<float>(0.5 * std::sin(step * static_cast<double>(i)));
        }
    }
    samples = std::move(generated);
}

void AudioClip::VisitFields(FieldVisitor& v) {
    DataAsset::VisitFields(v);
    // Taken before the fields are read, while samples and sampleRate still belong together; a
    // reading visitor can then replace it for Generate.
    float seconds = Length();
    Field(v, "toneFrequency", toneFrequency);
    Field(v, "length", seconds);
    Field(v, "sampleRate", sampleRate);
    if (v.IsReading()) {
        if (sampleRate < 0) sampleRate = 0;
        Generate(seconds);
    }
}

}  // namespace engine

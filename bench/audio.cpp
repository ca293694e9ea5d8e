// Mixing 16 playing sources for the sound device: 10 ms of 48 kHz stereo, the clips at 44.1 kHz resampled,
// pitched and looped. Target: at most 0.2 ms per 10 ms of audio.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

static void MixSixteenSources(benchmark::State& state) {
    constexpr int Frames = 480;
    AudioMixer mixer(48000, 2);
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::vector<AudioMixer::Voice> voices;
    for (int i = 0; i < 16; ++i) {
        clips.push_back(AudioClip::CreateTone("Tone", 220.0f + 40.0f * static_cast<float>(i), 2));
        AudioMixer::Voice v;
        v.key = static_cast<std::uint64_t>(i);
        v.samples = clips.back()->SharedSamples();
        v.sampleRate = clips.back()->Frequency();
        v.pitch = 0.75f + 0.05f * static_cast<float>(i);
        v.volume = 0.2f;
        v.loop = true;
        voices.push_back(v);
    }
    mixer.Submit(voices);
    std::vector<float> out(Frames * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), Frames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MixSixteenSources)->Unit(benchmark::kMicrosecond);

/*
 * Turns the live sources into self-contained voices on the main thread and mixes them into the
 * device's buffer on another. Voices travel from Snapshot through Submit into submitted, and the
 * next Mix swaps them in through TakeSubmitted; the mutex guards only submitted and hasSubmitted.
 * Matching keys let a voice's position and ended flag carry over from one list to the next. The
 * lists voices and incoming have no lock, so Mix must stay on one thread.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr double SeekSeconds = 0.25;
constexpr std::uint64_t OneShotBit = 1ull << 31;

// The source ID fills the high 32 bits, bit 31 marks a one-shot and the low 31 bits hold a
// counter. For ID 5, play 3 is 5 << 32 | 3 and one-shot 3 is 5 << 32 | 0x80000003, so the two stay
// apart.
std::uint64_t KeyOf(const AudioSource& source, std::uint64_t voice) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(source.GetInstanceID())) << 32) | voice;
}

AudioMixer::Voice VoiceOf(const AudioClip& clip, double seconds, const AudioSource& source, float volume) {
    AudioMixer::Voice v;
    v.samples = clip.SharedSamples();
    v.sampleRate = clip.Frequency();
    v.position = seconds * clip.Frequency();
    v.pitch = source.Pitch();
    v.volume = volume;
    return v;
}

// How far apart two positions are, the short way round a loop.
double Apart(const AudioMixer::Voice& a, const AudioMixer::Voice& b) {
    double d = std::abs(a.position - b.position);
    // In a loop of 44100 samples, positions 44000 and 100 are 43900 apart directly but 200 across
    // the seam; without this a wrap would look like a seek.
    if (a.loop && a.samples) d = std::min(d, static_cast<double>(a.samples->size()) - d);
    return d;
}

}  // namespace

AudioMixer::AudioMixer(int deviceRate, int channels)
    : deviceRate(std::max(deviceRate, 1)), channels(std::max(channels, 1)) {}

std::vector<AudioMixer::Voice> AudioMixer::Snapshot(const AudioSystem& system) {
    std::vector<Voice> out;
    for (const AudioSource* source : system.Sources()) {
        if (source->IsClipPlaying() && source->Clip()) {
            Voice v = VoiceOf(*source->Clip(), source->Time(), *source, source->Volume());
            // Each Play raises PlayCount, so a replay gets a new key and starts at its own
            // position instead of carrying on from the old one.
            v.key = KeyOf(*source, static_cast<std::uint32_t>(source->PlayCount()) & (OneShotBit - 1));
            v.loop = source->Loop();
            out.push_back(std::move(v));
        }
        for (const AudioSource::Voice& shot : source->OneShots()) {
            const AudioClip* clip = shot.clip.Get();
            if (!clip) continue;
            Voice v = VoiceOf(*clip, shot.time, *source, source->Volume() * shot.volumeScale);
            v.key = KeyOf(*source, OneShotBit | (static_cast<std::uint32_t>(shot.serial) & (OneShotBit - 1)));
            out.push_back(std::move(v));
        }
    }
    return out;
}

void AudioMixer::Submit(std::vector<Voice> snapshot) {
    std::lock_guard lock(mutex);
    submitted = std::move(snapshot);
    hasSubmitted = true;
}

void AudioMixer::TakeSubmitted() {
    {
        std::lock_guard lock(mutex);
        if (!hasSubmitted) return;
        incoming.swap(submitted);
        hasSubmitted = false;
    }
    for (Voice& v : incoming) {
        auto playing = std::find_if(voices.begin(), voices.end(), [&](const Voice& p) { return p.key == v.key; });
        if (playing == voices.end()) continue;
        // At 44100 and pitch 2 the limit is 22050 samples; a pitch under 1 does not shrink it.
        const double seek = SeekSeconds * v.sampleRate * std::max(1.0f, std::abs(v.pitch));
        if (Apart(*playing, v) <= seek) {
            v.position = playing->position;
            v.ended = playing->ended;
        }
    }
    // The replaced list goes to incoming, then at the next swap to submitted, where a later Submit
    // releases it on the main thread.
    voices.swap(incoming);
}

void AudioMixer::Mix(float* out, int frames) {
    TakeSubmitted();
    std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
    for (Voice& v : voices) {
        if (v.ended || !v.samples || v.samples->empty() || v.sampleRate <= 0 || v.pitch == 0 || v.volume <= 0) continue;
        const std::vector<float>& s = *v.samples;
        const double length = static_cast<double>(s.size());
        // A 22050 clip at pitch 1 on a 44100 device advances half a sample per frame.
        const double step = static_cast<double>(v.pitch) * v.sampleRate / deviceRate;
        double p = v.position;
        for (int f = 0; f < frames; ++f) {
            // Forwards a voice ends at its length; backwards (it starts at its length) below 0.
            if (step > 0 ? p >= length : p < 0) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                // With length 100, 101.5 wraps to 1.5; -1.5 stays negative in fmod, so adding 100
                // gives 98.5.
                p = std::fmod(p, length);
                if (p < 0) p += length;
            }
            const double at = std::clamp(p, 0.0, length);
            // A backward voice starts at p == length, one past the last sample: the index is held
            // at the last one and t becomes 1, which selects next.
            const auto i = std::min(static_cast<std::size_t>(at), s.size() - 1);
            const double t = std::min(at - static_cast<double>(i), 1.0);
            const float next = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
            const float sample = static_cast<float>(s[i] * (1 - t) + next * t) * v.volume;
            for (int c = 0; c < channels; ++c) out[f * channels + c] += sample;
            p += step;
        }
        v.position = p;
    }
    for (std::size_t i = 0, n = static_cast<std::size_t>(frames) * channels; i < n; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine

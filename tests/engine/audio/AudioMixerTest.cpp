/*
 * Checks how AudioMixer turns voices into device samples and how a snapshot of the AudioSystem
 * becomes such voices. The mixer tests submit hand-made voices, mix a few frames and compare each
 * sample. A later Submit replaces the list of voices, while the mixer keeps its own position for a
 * key it already knows. The last test works on real sources and checks which voices are listed and
 * when their keys change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

// Pitch, volume, position and loop keep their defaults. Voices submitted together need different
// keys, as the key tells the mixer which voice goes on.
AudioMixer::Voice Voice(std::vector<float> samples, int rate, std::uint64_t key = 1) {
    AudioMixer::Voice v;
    v.key = key;
    v.samples = std::make_shared<const std::vector<float>>(std::move(samples));
    v.sampleRate = rate;
    return v;
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
    // The filler lies outside the mixed range of -1 to 1, so a sample that Mix leaves unwritten is
    // noticed.
    std::vector<float> out(static_cast<std::size_t>(frames) * mixer.Channels(), -9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Ends this function when the sizes differ, so the loop does not read past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i;
}

const std::vector<float> Ramp{0.0f, 0.2f, 0.4f, 0.6f};

TEST(AudioMixer, AVoiceIsResampledScaledAndPitchedIntoTheDevicesSamples) {
    struct Case {
        const char* name;
        int clipRate, deviceRate, channels;
        float pitch, volume;
        double start;
        bool loop;
        std::vector<float> expected;
    };
    // Each frame moves a voice by pitch * clipRate / deviceRate samples. Upsampled by two the step
    // is 0.5: position 0.5 gives 0.1, halfway between 0 and 0.2, and position 3.5 gives 0.3,
    // halfway between the last sample and silence. Backwards from 4 the first frame is silent, as
    // the last sample is at 3. The backwards loop reads positions 1, 0, 3, 2.
    const Case cases[] = {
        {"same rate", 100, 100, 1, 1, 1, 0, false, {0, 0.2f, 0.4f, 0.6f, 0, 0}},
        {"upsampled by two, interpolated", 100, 200, 1, 1, 1, 0, false, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0, 0}},
        {"downsampled by two", 200, 100, 1, 1, 1, 0, false, {0, 0.4f, 0, 0}},
        {"pitch doubles the speed", 100, 100, 1, 2, 1, 0, false, {0, 0.4f, 0, 0}},
        {"half the volume on both channels", 100, 100, 2, 1, 0.5f, 0, false, {0, 0, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0, 0}},
        {"backwards from the end", 100, 100, 1, -1, 1, 4, false, {0, 0.6f, 0.4f, 0.2f, 0, 0, 0}},
        {"a loop wraps", 100, 100, 1, 1, 1, 2, true, {0.4f, 0.6f, 0, 0.2f, 0.4f, 0.6f, 0}},
        {"a loop wraps backwards", 100, 100, 1, -1, 1, 1, true, {0.2f, 0, 0.6f, 0.4f}},
        {"pitch 0 holds still and is silent", 100, 100, 1, 0, 1, 1, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(c.deviceRate, c.channels);
        AudioMixer::Voice v = Voice(Ramp, c.clipRate);
        v.pitch = c.pitch;
        v.volume = c.volume;
        v.position = c.start;
        v.loop = c.loop;
        mixer.Submit({v});
        // expected counts samples and Mix takes frames: the 10 stereo samples are 5 frames.
        ExpectSamples(Mix(mixer, static_cast<int>(c.expected.size()) / c.channels), c.expected);
    }
}

TEST(AudioMixer, VoicesAreSummedAndTheSumIsKeptWithinRange) {
    AudioMixer mixer(100, 1);
    // The first sum is 1.6 and is held at 1, the third is -1.8 and is held at -1, and 0.3 + 0.1
    // stays 0.4. The fourth frame lies past the end of both voices.
    mixer.Submit({Voice({0.8f, 0.3f, -0.9f}, 100, 1), Voice({0.8f, 0.1f, -0.9f}, 100, 2)});
    ExpectSamples(Mix(mixer, 4), {1.0f, 0.4f, -1.0f, 0});
}

TEST(AudioMixer, AVoiceGoesOnAcrossSnapshotsAndJumpsOnlyWhenSought) {
    AudioMixer mixer(100, 1);
    std::vector<float> ramp(100);
    // Sample i has the value i / 100, so a mixed value tells the position it was read from.
    for (int i = 0; i < 100; ++i) ramp[i] = static_cast<float>(i) / 100;
    AudioMixer::Voice v = Voice(ramp, 100);
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 2), {0, 0.01f});
    // The main thread's position lags what the device has played: the mixer keeps its own.
    v.position = 1;
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 2), {0.02f, 0.03f});
    // A seek of more than a quarter of a second is followed.
    v.position = 50;
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 1), {0.5f});
    // A replay is a new voice and starts where the snapshot says.
    v.key = 2;
    v.position = 10;
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 1), {0.1f});
    // A voice the snapshot no longer lists stops.
    mixer.Submit({});
    ExpectSamples(Mix(mixer, 2), {0, 0});
}

TEST(AudioMixer, AVoicePlayedToItsEndStaysSilentWhileTheSnapshotStillListsIt) {
    AudioMixer mixer(100, 1);
    AudioMixer::Voice v = Voice({0.5f, 0.5f}, 100);
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 3), {0.5f, 0.5f, 0});
    v.position = 1.5;  // the main thread has not seen it end yet
    // The key is the same, so the mixer has to remember that this voice has ended; starting it
    // again at 1.5 would sound its tail twice.
    mixer.Submit({v});
    ExpectSamples(Mix(mixer, 2), {0, 0});
}

TEST(AudioMixer, WithoutASnapshotTheDeviceGetsSilence) {
    AudioMixer mixer(48000, 2);
    // Nothing is submitted before the mix, and 3 frames on 2 channels still have to be written as
    // 6 zeros.
    ExpectSamples(Mix(mixer, 3), {0, 0, 0, 0, 0, 0});
}

class AudioMixerSnapshotTest : public EngineTest {};

TEST_F(AudioMixerSnapshotTest, TheSnapshotListsEachPlayingClipAndOneShotWithItsVolumeAndPitch) {
    auto music = AudioClip::CreateTone("Music", 440, 2, 8000);
    auto coin = AudioClip::CreateTone("Coin", 880, 0.5f, 4000);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // Keeps the source from starting by itself, as the first snapshot has to be empty.
    source->SetPlayOnAwake(false);
    source->SetClip(music.get());
    source->SetVolume(0.5f);
    source->SetPitch(1.5f);
    source->SetLoop(true);
    // Has a clip but is not played, so it must not appear in the snapshots below.
    auto* quiet = GameObject::Create("Quiet")->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(music.get());
    EXPECT_TRUE(AudioMixer::Snapshot(AudioSystem::Get()).empty());

    source->Play();
    source->SetTime(0.25f);
    source->PlayOneShot(coin.get(), 0.5f);
    std::vector<AudioMixer::Voice> voices = AudioMixer::Snapshot(AudioSystem::Get());
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].samples, music->SharedSamples());
    EXPECT_EQ(voices[0].sampleRate, 8000);
    // The position is in samples of the clip: 0.25 s at a rate of 8000 is 2000.
    EXPECT_DOUBLE_EQ(voices[0].position, 2000);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.5f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_EQ(voices[1].samples, coin->SharedSamples());
    EXPECT_EQ(voices[1].sampleRate, 4000);
    // The volume of the source times that of the shot: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_FALSE(voices[1].loop);
    EXPECT_NE(voices[0].key, voices[1].key);

    // The same voices keep their keys; a replay and a second one-shot get new ones.
    const std::uint64_t clipKey = voices[0].key, shotKey = voices[1].key;
    Frames(1);
    voices = AudioMixer::Snapshot(AudioSystem::Get());
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].key, clipKey);
    EXPECT_EQ(voices[1].key, shotKey);
    source->Play();
    // The replay takes the place of the clip's voice, while the new shot is added beside the
    // first, which is still sounding. That makes three voices, with the clip ahead of the shots.
    source->PlayOneShot(coin.get());
    voices = AudioMixer::Snapshot(AudioSystem::Get());
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_NE(voices[0].key, clipKey);
    EXPECT_EQ(voices[1].key, shotKey);
    EXPECT_NE(voices[2].key, shotKey);
}

}  // namespace

/*
 * Steps an audio source through frames of known length and checks its playback clock, not its
 * sound. The fixture puts one source with a one-second clip on an object and leaves starting to
 * the tests, which call Play or PlayOneShot, run frames and compare the time. The expected values
 * take a frame as 1/60 s, so 30 frames are half a second of real time, and pitch multiplies how
 * far the clip moves in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/DocumentLoader.h"

using namespace engine;

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clip = AudioClip::CreateTone("Coin", 880, 1, 8000);
        shortClip = AudioClip::CreateTone("Tick", 440, 0.25f, 8000);
        object = GameObject::Create("Sound");
        source = object->AddComponent<AudioSource>();
        // Turned off so that playback starts just where a test asks for it.
        source->SetPlayOnAwake(false);
        source->SetClip(clip.get());
    }
    // The fixture owns both clips and hands out bare pointers, so they have to last as long as the
    // source may play them.
    std::unique_ptr<AudioClip> clip;
    std::unique_ptr<AudioClip> shortClip;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AGeneratedToneHasItsLengthAndRate) {
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->SampleCount(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    // Sample 2 lies 880 * 2 / 8000 = 0.22 of a cycle in, and the tone peaks at one half, so about
    // 0.491 is expected.
    EXPECT_NEAR(clip->Samples()[2], 0.5f * std::sin(2 * 3.14159265f * 880 * 2 / 8000), 1e-5f);
    // A negative length gives an empty clip instead of a negative sample count.
    EXPECT_EQ(AudioClip::CreateTone("Empty", 440, -1)->SampleCount(), 0);
}

TEST_F(AudioSourceTest, PlaybackTimeRunsOnRealTimeAndTheClipEnds) {
    source->Play();
    // A scaled clock would stand still from here on, so the time reached below can come only from
    // real time.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(source->TimeSamples(), 4000, 1);
    // 61 frames make about 1.017 s, just past the clip's end; the spare frame keeps rounding from
    // deciding it. Ending also rewinds the time to 0.
    Frames(31);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndPitchSpeedsItUp) {
    source->SetLoop(true);
    source->SetPitch(2);
    source->Play();
    Frames(36);  // 0.6 s at double speed
    EXPECT_TRUE(source->IsPlaying());
    // 1.2 s of clip time less one whole length of 1 s leaves 0.2.
    EXPECT_NEAR(source->Time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, TimeInSecondsAndSamplesIsKeptWithinTheClip) {
    source->SetTimeSamples(2000);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->SetTime(5);
    EXPECT_FLOAT_EQ(source->Time(), 1);
    source->SetTime(0.5f);
    source->Play();
    Frames(6);
    EXPECT_NEAR(source->Time(), 0.6f, 1e-4f) << "plays from the set time";
    // No time was set since the last Play, so this one rewinds.
    source->Play();
    EXPECT_EQ(source->Time(), 0) << "Play while playing starts again";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    source->PlayOneShot(shortClip.get(), 0.4f);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_EQ(source->OneShots()[0].volumeScale, 0.4f);
    // 16 frames are about 0.267 s, just over the 0.25 s one-shot. The main clip was never started,
    // so IsPlaying was true through the one-shot alone.
    Frames(16);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSourceAndPlayIsIgnoredWhileInactive) {
    source->Play();
    source->PlayOneShot(shortClip.get());
    Frames(6);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(shortClip.get());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play ignored, the source is not active and enabled"));
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying()) << "play on awake is off";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject* other = GameObject::Create("Music");
    // Inactive while it is set up, so the clip is already there when activation triggers play on
    // awake.
    other->SetActive(false);
    auto* music = other->AddComponent<AudioSource>();
    music->SetClip(clip.get());
    other->SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysWithinTheUnitRange) {
    source->SetVolume(3);
    EXPECT_EQ(source->Volume(), 1);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0);
}

TEST_F(AudioSourceTest, AToneClipIsGeneratedWhenReadFromItsDocument) {
    auto asset = DocumentLoader::LoadDataAsset(
        nlohmann::json::parse(R"({"type": "AudioClip", "toneFrequency": 440, "length": 0.5, "sampleRate": 4000})"),
        "audio/Beep.json", "AudioClip");
    auto* beep = dynamic_cast<AudioClip*>(asset.get());
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->SampleCount(), 2000);
    EXPECT_FLOAT_EQ(beep->Length(), 0.5f);
    EXPECT_NEAR(beep->Samples()[1], 0.5f * std::sin(2 * 3.14159265f * 440 / 4000), 1e-5f);
}

TEST_F(AudioSourceTest, PlayingAgainFromASetTimeKeepsThatTime) {
    source->Play();
    Frames(6);
    source->SetTime(0.75f);
    source->Play();
    EXPECT_FLOAT_EQ(source->Time(), 0.75f) << "set, then play: from the set time";
    Frames(6);
    EXPECT_NEAR(source->Time(), 0.85f, 1e-4f);
}

TEST_F(AudioSourceTest, ANegativePitchPlaysBackwardsFromTheEndAndEnds) {
    source->SetPitch(-10);
    EXPECT_EQ(source->Pitch(), -3) << "kept within -3..3";
    source->SetPitch(-2);
    source->Play();
    // Played backwards from time 0 there would be nothing left, so Play starts at the clip's end.
    EXPECT_FLOAT_EQ(source->Time(), 1);
    source->PlayOneShot(shortClip.get());
    Frames(15);  // 0.25 s backwards at double speed
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source->OneShots().empty()) << "the 0.25 s one-shot ran out backwards";
    Frames(16);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    source->Play();
    source->PlayOneShot(shortClip.get());
    // The playhead stands at the full length here, so an end check that ignored the direction
    // would stop the source at once.
    World::Get().Frame(0);
    EXPECT_TRUE(source->IsPlaying()) << "a frame of no time ends nothing, backwards either";
    EXPECT_EQ(source->OneShots().size(), 1u);
    source->Stop();

    source->SetLoop(true);
    source->Play();
    Frames(36);  // 0.6 s backwards at double speed from the end: 1.2 s back wraps to 0.8
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.8f, 1e-3f);
}

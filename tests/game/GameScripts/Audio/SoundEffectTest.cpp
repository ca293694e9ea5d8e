/*
 * Checks how sound effects choose clips, volume, pitch and start point on an audio source, and how
 * a music track turns playback position into notes and sync markers. Effect tests load a catalogue
 * scene and look at what the shared source was given; track tests set the source's position by
 * hand and query the track. Nothing is judged by listening: clips are tones recognised by
 * frequency, and random choices are repeated over many seeds to test their bounds.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameScripts/Services/ProgressInMemory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Audio/SoundEffect.h"
#include "game/GameScripts/Audio/Track.h"
#include "game/GameScripts/Services/SoundManager/SoundManager.h"

// The scene "Sound": a sound manager over an effects source at volume 0.8 and pitch 1.2, with one effect of the clips A, B, C
// that has no source of its own and one without clips.
class SoundEffectTest : public UIFixture {
protected:
    // The order matters: the progress service has to be registered and the scene loaded before the
    // manager's objects are injected, and only then are the source and effects picked up.
    void SetUp() override {
        UIFixture::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/fx-content"));
        locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        // Clips are assets of the catalogue: the objects come from a scene of it, then get their services.
        engine::SceneManager::DontDestroyOnLoad(locator->GetGameObject());
        // The locator was kept out of scene unloading just above, since the injection after this
        // load still needs it.
        engine::SceneManager::LoadSceneAsync("Sound");
        Frames(1);
        manager = engine::GameObject::FindObjectOfType<SoundManager>();
        ServicesInjector::Inject(&manager->GetGameObject(), InjectionMethod::ObjectHierarchy);
        source = manager->SfxAudioSource();
        auto effects = source->GetGameObject().GetComponents<SoundEffect>();
        // The two effects share one object and are told apart by component order alone, so
        // swapping them in the scene would swap these fields.
        abc = effects[0];
        empty = effects[1];
    }
    // Spells the one-shots the source holds, in playing order. Each clip is 110 Hz above the one
    // before, so 660 Hz gives (660 - 440) / 110 = 2 and the letter c. Clips started by StopAndPlay
    // are set on the source itself and do not appear here.
    std::string Played() const {
        std::string names;
        // The clips' tones: A 440 Hz, B 550 Hz, C 660 Hz.
        for (const auto& voice : source->OneShots()) names += static_cast<char>('a' + (voice.clip->ToneFrequency() - 440) / 110);
        return names;
    }

    SoundManager* manager = nullptr;
    engine::AudioSource* source = nullptr;
    SoundEffect* abc = nullptr;
    SoundEffect* empty = nullptr;
};

TEST_F(SoundEffectTest, AnEffectWithoutASourceTakesTheManagersAndPlaysItsClipsInTurn) {
    EXPECT_EQ(abc->Source(), source);
    EXPECT_FLOAT_EQ(abc->InitialVolume(), 0.8f);
    EXPECT_FLOAT_EQ(abc->InitialPitch(), 1.2f);
    // Four plays over three clips, so the last one shows the turn wrapping round to A.
    for (int i = 0; i < 4; ++i) abc->Play(0.4f, false);
    EXPECT_EQ(Played(), "abca");
    EXPECT_FLOAT_EQ(source->OneShots().front().volumeScale, 0.4f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1) << "no jitter: back to 1, not to the initial pitch";
    EXPECT_FALSE(source->Clip()) << "a one-shot leaves the source's own clip alone";
}

// The initial pitch is 1.2 and the offsets reach 0.1 either way, giving 1.1 to 1.3. All seeds play
// on the same source, so an offset added to the last pitch instead of the initial one could wander
// out of these bounds.
TEST_F(SoundEffectTest, TheJitteredPitchStaysWithinTheOffsetsAroundTheInitialPitch) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        abc->Play(1, true);
        EXPECT_GE(source->Pitch(), 1.1f - 1e-6f);
        EXPECT_LE(source->Pitch(), 1.3f + 1e-6f);
    }
}

// StopAndPlay reads -1 as the initial volume, 0.8. StopAndPlayRandom hands -1 straight to the
// source, which clamps it to 0, so the same argument makes that call silent.
TEST_F(SoundEffectTest, StopAndPlayReplacesTheClipAndMinusOneMeansTheInitialVolumeOnlyThere) {
    struct Case {
        const char* name;
        bool random;
        float volume;
        float expectedVolume;
    };
    for (Case c : {Case{"StopAndPlay, -1", false, -1, 0.8f}, Case{"StopAndPlay, 0.5", false, 0.5f, 0.5f},
                   Case{"StopAndPlayRandom, -1", true, -1, 0.0f}, Case{"StopAndPlayRandom, 0.5", true, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.name);
        // The volume left by the case before is put back, so each case starts from the same
        // source.
        source->SetVolume(0.8f);
        if (c.random) {
            abc->StopAndPlayRandom(c.volume, false, false);
        } else {
            abc->StopAndPlay(c.volume, false, false);
        }
        EXPECT_TRUE(source->IsPlaying());
        ASSERT_NE(source->Clip(), nullptr);
        // The last argument, the random start, is false in both calls, so the clip has to begin at
        // its first sample.
        EXPECT_FLOAT_EQ(source->Time(), 0);
        EXPECT_FLOAT_EQ(source->Volume(), c.expectedVolume) << "-1 given on to the source, which keeps to 0..1";
    }
}

// The upper bound is exclusive: with 2000 samples the start may be 0 to 1999, as a position at
// 2000 would already be the end of the clip.
TEST_F(SoundEffectTest, ARandomStartLiesInsideTheClip) {
    // A clip of 2000 samples: every start point is a whole sample before its end.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        abc->StopAndPlay(-1, false, true);
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_GE(source->Time(), 0);
        EXPECT_LT(source->Time(), source->Clip()->Length());
        EXPECT_LT(source->TimeSamples(), source->Clip()->SampleCount());
    }
}

TEST_F(SoundEffectTest, AnEffectWithoutClipsPlaysNothingAndWarnsEachTime) {
    // A pitch other than 1 makes a stray reset visible, since a plain Play without jitter sets the
    // pitch to 1.
    source->SetPitch(1.2f);
    empty->Play(1, true);
    empty->PlayRandom(true);
    empty->StopAndPlay(1, true, true);
    empty->StopAndPlayRandom(1, true, true);
    EXPECT_EQ(empty->GetNextSound(), nullptr);
    EXPECT_EQ(empty->GetRandomSound(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Pitch(), 1.2f) << "nothing about the source changes";
    // Four play calls and two direct queries, one warning each. The exact count also means that a
    // play call must not warn a second time when it finds no clip.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// One effect is set in the scene and the other is not. The unset one is reported by name and the
// call returns without playing.
TEST_F(SoundEffectTest, TheManagersEffectsPlayAtTheirVolumeAndAMissingOneWarns) {
    manager->OnLevelComplete();
    EXPECT_EQ(Played(), "a");
    EXPECT_FLOAT_EQ(source->OneShots().front().volumeScale, 0.4f);
    manager->OnFireworksPlay();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'fireworks' is not set"));
}

// A track of 120 bpm over a clip of 4000 samples a second: a bar of 8000 samples.
class TrackTest : public UIFixture {
protected:
    // Takes the track component's JSON. The source gets its clip before Initialize, because the
    // bar is measured in samples and needs the clip's rate: at 120 bpm a beat is 0.5 s, or 2000
    // samples at 4000 a second, and four beats make 8000.
    Track& Load(const std::string& fields) {
        Track& track = LoadComponent<Track>(R"({"objects": [{"name": "Music", "components": [
            {"type": "AudioSource", "playOnAwake": false}, )" + fields + "]}]}");
        clip = engine::AudioClip::CreateTone("music", 440, 10, 4000);
        source = track.GetGameObject().GetComponent<engine::AudioSource>();
        source->SetClip(clip.get());
        track.Initialize();
        return track;
    }

    // The fixture owns the clip and the source receives only a raw pointer, so the clip has to
    // outlive its use by the source.
    std::unique_ptr<engine::AudioClip> clip;
    engine::AudioSource* source = nullptr;
};

TEST_F(TrackTest, TheNoteFollowsTheBarsAndStartsFromTheLastNote) {
    Track& track = Load(R"({"type": "Track", "bpm": 120, "scale": ["C", "E", "G", "B"]})");
    EXPECT_FLOAT_EQ(track.Bar(), 8000);
    EXPECT_FLOAT_EQ(track.Beat(), 2000);
    struct Case {
        int sample;
        const char* note;
    };
    // A bar's first sample still belongs to the note before it. So 8000 gives C and 8100 gives E,
    // and sample 0 gives the last note, B. Sample 24100 is in the fourth bar, B, and 32100 in the
    // fifth, where the four-note scale starts over at C.
    for (Case c : {Case{0, "B"}, Case{100, "C"}, Case{8000, "C"}, Case{8100, "E"}, Case{24100, "B"}, Case{32100, "C"}}) {
        SCOPED_TRACE(c.sample);
        source->SetTimeSamples(c.sample);
        EXPECT_EQ(track.GetCurrentNote(), std::optional<std::string>(c.note));
    }
}

TEST_F(TrackTest, TheMarkersAreWalkedOnFromTheLastOneReached) {
    Track& track = Load(R"({"type": "Track", "bpm": 120,
        "syncData": [{"time": 1, "intensity": 0.1}, {"time": 2, "intensity": 0.2}, {"time": 3, "intensity": 0.3}]})");
    struct Case {
        float seconds;
        float intensity;
    };
    // Half a second lies before the first marker and still gives that one, 2.5 s gives the marker
    // at 2 s, and 9 s, beyond them all, keeps the last.
    for (Case c : {Case{0.5f, 0.1f}, Case{2.5f, 0.2f}, Case{9, 0.3f}}) {
        source->SetTime(c.seconds);
        auto data = track.GetSyncData();
        ASSERT_TRUE(data);
        EXPECT_FLOAT_EQ(data->intensity, c.intensity) << c.seconds;
    }
    // Moving the source back must bring the search back too, after it had reached the last marker.
    source->SetTime(0.5f);
    EXPECT_FLOAT_EQ(track.GetSyncData()->intensity, 0.1f) << "before every marker: the first";
    // The argument counts markers onward from the current one. From the first, 1 leads to the
    // second; 3 would be a fourth marker, and past the end the answer is empty rather than the
    // last marker.
    EXPECT_FLOAT_EQ(track.GetSyncData(1)->intensity, 0.2f);
    EXPECT_FALSE(track.GetSyncData(3));
}

// A tempo of zero or below gives a bar of length 0. The first case does have a scale, so its
// missing note comes from the tempo alone.
TEST_F(TrackTest, WithoutTempoScaleOrMarkersItAnswersNothingAndWarns) {
    for (const char* fields : {R"({"type": "Track", "bpm": 0, "scale": ["C"], "syncData": []})",
                               R"({"type": "Track", "bpm": -60, "scale": [], "syncData": []})"}) {
        SCOPED_TRACE(fields);
        // Both cases share one log, so it is emptied to make each produce its own warnings.
        log.Clear();
        Track& track = Load(fields);
        EXPECT_FLOAT_EQ(track.Bar(), 0);
        EXPECT_FALSE(track.GetCurrentNote());
        EXPECT_FALSE(track.GetSyncData());
        // At least one warning for each thing missing. The count is a lower bound, so further
        // warnings do not fail the test, while a single error does.
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 3);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

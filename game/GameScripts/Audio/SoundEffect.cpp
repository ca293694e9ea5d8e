/*
 * Plays clips through one audio source in two ways: Play and PlayRandom layer a one-shot over it,
 * while StopAndPlay and StopAndPlayRandom replace the source's own clip through PlayInPlace. Both
 * ways set pitch and volume on the source itself, so each call first overwrites what the last one
 * left. Initialize comes before them, because it finds a fallback source and records the volume
 * and pitch they work from.
 */
#include "game/GameScripts/Audio/SoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Services/SoundManager/ISoundManager.h"

void SoundEffect::Initialize(ISoundManager* soundManager) {
    if (!audioSource && soundManager) audioSource = soundManager->SfxAudioSource();
    if (!audioSource) {
        engine::Log::Warning("SoundEffect on '{}': no audio source of its own and none from the sound manager.",
                             Name());
        return;
    }
    // Recorded before any playback: after a randomized play the source would give its jittered
    // pitch as the initial one.
    initialVolume = audioSource->Volume();
    initialPitch = audioSource->Pitch();
}

bool SoundEffect::CanPlay(const char* what) const {
    if (sounds.empty()) {
        engine::Log::Warning("SoundEffect on '{}': {} without clips; nothing is played.", Name(), what);
        return false;
    }
    if (!audioSource) {
        engine::Log::Warning("SoundEffect on '{}': {} without an audio source; nothing is played.", Name(), what);
        return false;
    }
    return true;
}

void SoundEffect::RandomizePitch() {
    // The two offsets act separately, x below and y above the initial pitch. From a pitch of 1
    // with the default offsets, the result lies between 0.9 and 1.1.
    if (audioSource) audioSource->SetPitch(engine::Random::Range(initialPitch - pitchOffset.x, initialPitch + pitchOffset.y));
}

void SoundEffect::ResetPitch() {
    if (audioSource) audioSource->SetPitch(1);
}

void SoundEffect::SetPitch(bool randomize) {
    if (randomize) {
        RandomizePitch();
    } else {
        ResetPitch();
    }
}

void SoundEffect::ResetVolume() {
    // PlayInPlace leaves its own volume on the source, so the one-shot methods call this first.
    if (audioSource) audioSource->SetVolume(initialVolume);
}

void SoundEffect::RandomizePlayback() {
    engine::AudioClip* clip = audioSource ? audioSource->Clip() : nullptr;
    if (!clip) return;
    // A whole sample below the count keeps the point inside the clip: at its length it would end at once.
    audioSource->SetTimeSamples(engine::Random::Range(0, clip->SampleCount()));
}

void SoundEffect::ResetPlayback() {
    if (audioSource) audioSource->SetTime(0);
}

engine::AudioClip* SoundEffect::GetNextSound() {
    if (sounds.empty()) {
        engine::Log::Warning("SoundEffect on '{}': no clips to take the next one from.", Name());
        return nullptr;
    }
    // The list may have become shorter since the last call, so the index is checked before use.
    // With three clips it runs 0, 1, 2 and then 0 again.
    if (currentSoundIndex < 0 || currentSoundIndex >= Count()) currentSoundIndex = 0;
    engine::AudioClip* clip = sounds[currentSoundIndex].Get();
    currentSoundIndex = (currentSoundIndex + 1) % Count();
    return clip;
}

engine::AudioClip* SoundEffect::GetRandomSound() {
    if (sounds.empty()) {
        engine::Log::Warning("SoundEffect on '{}': no clips to pick one from.", Name());
        return nullptr;
    }
    // The upper bound is exclusive for whole numbers, so the index stays inside the list.
    return sounds[engine::Random::Range(0, Count())].Get();
}

void SoundEffect::Play(float volume, bool randomizePitch) {
    if (!CanPlay("Play")) return;
    SetPitch(randomizePitch);
    ResetVolume();
    audioSource->PlayOneShot(GetNextSound(), volume);
}

void SoundEffect::PlayRandom(bool randomizePitch) {
    if (!CanPlay("PlayRandom")) return;
    SetPitch(randomizePitch);
    ResetVolume();
    audioSource->PlayOneShot(GetRandomSound(), 1);
}

void SoundEffect::PlayInPlace(engine::AudioClip* clip, float volume, bool randomizePitch, bool randomizeTime) {
    // The source is used unchecked from here on, so callers must have passed CanPlay first.
    SetPitch(randomizePitch);
    // The clip goes in before the playback point is set, because RandomizePlayback measures its
    // range by the clip the source holds.
    audioSource->SetClip(clip);
    if (randomizeTime) {
        RandomizePlayback();
    } else {
        ResetPlayback();
    }
    audioSource->SetVolume(volume);
    audioSource->Play();
}

void SoundEffect::StopAndPlay(float volume, bool randomizePitch, bool randomizeTime) {
    if (!CanPlay("StopAndPlay")) return;
    PlayInPlace(GetNextSound(), volume == -1 ? initialVolume : volume, randomizePitch, randomizeTime);
}

void SoundEffect::StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime) {
    if (!CanPlay("StopAndPlayRandom")) return;
    PlayInPlace(GetRandomSound(), volume, randomizePitch, randomizeTime);
}

void SoundEffect::Stop() {
    if (audioSource) audioSource->Stop();
}

void SoundEffect::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "audioSource", audioSource);
    engine::Field(v, "sounds", sounds);
    engine::Field(v, "pitchOffset", pitchOffset);
}

ENGINE_REGISTER_TYPE(SoundEffect, "SoundEffect", "Behaviour")

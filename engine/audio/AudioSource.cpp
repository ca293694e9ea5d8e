/*
 * Keeps one clip's playback state plus a list of one-shots, and moves both along in Advance. It
 * makes no sound itself: the time, playCount and one-shot serials are there for an output to read.
 * OnEnable joins the audio system, whose update calls Advance; OnDisable stops everything and
 * leaves. Play, SetTime and Stop share timeSet, which decides whether a Play during playback
 * rewinds.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/AssetField.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"

ENGINE_REGISTER_TYPE(engine::AudioSource, "AudioSource", "Behaviour")

namespace engine {

void AudioSource::SetClip(AudioClip* value) {
    // Setting the same clip again leaves playback running.
    if (value == clip.Get()) return;
    playing = false;
    time = 0;
    clip = value;
}

void AudioSource::SetVolume(float value) { volume = Math::Clamp01(value); }

void AudioSource::SetPitch(float value) {
    if (std::isnan(value)) return;
    pitch = Math::Clamp(value, -3.0f, 3.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on '{}': {} ignored, the source is not active and enabled.", Name(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("AudioSource on '{}': Play without a clip.", Name());
        return;
    }
    // A stopped source keeps its time, so SetTime(1) and then Play starts at 1 s; another Play
    // during playback, with no new SetTime, rewinds.
    if (playing && !timeSet) time = 0;
    // Backwards playback from the start would end at once: it begins at the end instead.
    if (pitch < 0 && time <= 0) time = clip->Length();
    timeSet = false;
    playing = true;
    ++playCount;
}

void AudioSource::Stop() {
    playing = false;
    time = 0;
    timeSet = false;
    oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        Log::Warning("AudioSource on '{}': PlayOneShot without a clip.", Name());
        return;
    }
    // The serial grows with each one-shot of this source, so the same clip played twice at once
    // stays two voices for the mixer.
    oneShots.push_back(Voice{oneShot, volumeScale, pitch < 0 ? oneShot->Length() : 0, ++oneShotCount});
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->Length() : 0;
    time = std::isnan(seconds) ? 0 : Math::Clamp(seconds, 0.0f, length);
    timeSet = true;
}

int AudioSource::TimeSamples() const {
    return clip ? static_cast<int>(std::floor(static_cast<double>(time) * clip->Frequency())) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip || clip->Frequency() <= 0) {
        time = 0;
        return;
    }
    SetTime(static_cast<float>(static_cast<double>(samples) / clip->Frequency()));
}

namespace {

// Forwards a clip ends at its length; backwards (from its length) it ends below 0.
bool PastTheEnd(float time, float length, bool backwards) { return backwards ? time < 0 : time >= length; }

}  // namespace

void AudioSource::Advance(float seconds) {
    float step = seconds * pitch;
    if (playing) {
        AudioClip* c = clip.Get();
        float length = c ? c->Length() : 0;
        time += step;
        // A clip that is gone or has no samples ends even when looping, as fmod by a zero length
        // would give NaN.
        if (!c || length <= 0) {
            playing = false;
            time = 0;
        } else if (PastTheEnd(time, length, pitch < 0)) {
            if (loop) {
                // For a 2 s clip, 2.2 wraps to 0.2, and -0.2 going backwards becomes 1.8.
                time = std::fmod(time, length);
                if (time < 0) time += length;
            } else {
                playing = false;
                time = 0;
            }
        }
    }
    // One-shots follow the source's current pitch but not its loop flag, and one whose clip is
    // gone is dropped.
    std::erase_if(oneShots, [step, backwards = pitch < 0](Voice& v) {
        v.time += step;
        AudioClip* c = v.clip.Get();
        return !c || PastTheEnd(v.time, c->Length(), backwards);
    });
}

void AudioSource::OnEnable() {
    AudioSystem::Join(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Leave(*this);
}

void AudioSource::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    AssetField(v, "clip", clip);
    Field(v, "volume", volume);
    Field(v, "pitch", pitch);
    Field(v, "loop", loop);
    Field(v, "playOnAwake", playOnAwake);
    // Reading fills the fields directly, so the setters apply the limits afterwards. SetPitch
    // ignores NaN and would leave it in the field, hence the replacement by 1.
    if (v.IsReading()) {
        SetVolume(volume);
        SetPitch(std::isnan(pitch) ? 1.0f : pitch);
    }
}

}  // namespace engine

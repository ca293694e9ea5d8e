/*
 * Measures the clip in bars counted in samples, then answers from the playback position which note
 * belongs to the current bar and which marker was reached last. Initialize, run from Awake, finds
 * the source and computes the lengths; while the bar length is 0, GetCurrentNote gives nothing.
 * The marker search keeps its place in lastSync between calls, and Play puts it back to the start.
 */
#include "game/GameScripts/Audio/Track.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"

void Track::VisualSyncData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "time", time);
    engine::Field(v, "intensity", intensity);
}

void Track::Initialize() {
    audio = GetGameObject().GetComponent<engine::AudioSource>();
    bar = 0;
    beat = 0;
    // The negated test also refuses a NaN tempo, which a plain comparison with 0 would let
    // through.
    if (!(bpm > 0)) {
        engine::Log::Warning("Track on '{}': a tempo of {} bpm has no bars.", Name(), bpm);
        return;
    }
    engine::AudioClip* clip = audio ? audio->Clip() : nullptr;
    if (!clip) {
        engine::Log::Warning("Track on '{}': no audio source with a clip to measure the bars by.", Name());
        return;
    }
    // Four beats to the bar.
    bar = 240.0f / bpm * static_cast<float>(clip->Frequency());
    // At 120 bpm and 44100 Hz a bar lasts 240 / 120 = 2 seconds, or 88200 samples, and a beat
    // 22050.
    beat = bar * 0.25f;
}

void Track::Play() {
    lastSync = 0;
    if (audio) audio->Play();
}

void Track::Stop() {
    if (audio) audio->Stop();
}

bool Track::IsPlaying() const { return audio && audio->IsPlaying(); }

int Track::Time() const { return audio ? audio->TimeSamples() : 0; }

std::optional<std::string> Track::GetCurrentNote() {
    if (scale.empty() || !(bar > 0)) {
        engine::Log::Warning("Track on '{}': no note without {}.", Name(), scale.empty() ? "a scale" : "bars");
        return std::nullopt;
    }
    const auto count = static_cast<long long>(scale.size());
    // Rounding up numbers the bars from 1. With bars of 88200 samples and four notes, sample
    // 100000 gives k = 2 and the second note, while k = 4 leaves r = 0 and takes the last.
    const auto k = static_cast<long long>(std::ceil(static_cast<double>(Time()) / bar));
    const long long r = k % count;
    // The first bar plays the first note; a position on a bar line still belongs to the bar before it.
    return r == 0 ? scale.back() : scale[static_cast<std::size_t>(r - 1)];
}

std::optional<Track::VisualSyncData> Track::GetSyncData() {
    if (syncData.empty()) {
        engine::Log::Warning("Track on '{}': no markers to sync with.", Name());
        return std::nullopt;
    }
    const float seconds = audio ? audio->Time() : 0;
    std::optional<VisualSyncData> reached;
    // The markers must be in ascending time, since the scan stops at the first one still ahead.
    // lastSync only moves forward here, so after a jump back in the playback ResetSyncData has to
    // be called.
    for (int i = lastSync < 0 ? 0 : lastSync; i < static_cast<int>(syncData.size()); ++i) {
        if (seconds < syncData[i].time) break;
        reached = syncData[i];
        lastSync = i;
    }
    return reached ? reached : syncData.front();
}

std::optional<Track::VisualSyncData> Track::GetSyncData(int index) {
    if (index < 0 || index >= static_cast<int>(syncData.size())) {
        engine::Log::Warning("Track on '{}': no marker {} among {}.", Name(), index, syncData.size());
        return std::nullopt;
    }
    return syncData[index];
}

void Track::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "bpm", bpm);
    engine::Field(v, "scale", scale);
    engine::Field(v, "syncData", syncData);
}

ENGINE_REGISTER_TYPE(Track, "Track", "Behaviour")

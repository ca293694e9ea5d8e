#pragma once
// A music track that knows its bars (four beats at its tempo) and a list of timed markers. Without a tempo
// above 0, notes or markers it answers nothing and warns.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class AudioSource;
}  // namespace engine

class Track : public engine::Behaviour {
public:
    struct VisualSyncData {
        // Seconds into the track.
        float time = 0;
        float intensity = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    // Takes the source of its own object and measures the bars from the tempo and the clip's sample rate.
    void Initialize();
    void Play();
    void Stop();
    void ResetSyncData() { lastSync = 0; }
    // The note of the bar being played, taking the scale's notes in turn.
    std::optional<std::string> GetCurrentNote();
    // The last marker the playback has reached, going on from the one found before (the first marker while
    // none is reached yet).
    std::optional<VisualSyncData> GetSyncData();
    std::optional<VisualSyncData> GetSyncData(int index);
    bool IsPlaying() const;
    // The playback position in samples.
    int Time() const;

    // Samples per bar and per beat.
    float Bar() const { return bar; }
    float Beat() const { return beat; }

    void Awake() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::AudioSource> audio;
    float bpm = 120;
    std::vector<std::string> scale;
    std::vector<VisualSyncData> syncData;
    float bar = 0;
    float beat = 0;
    int lastSync = 0;
};

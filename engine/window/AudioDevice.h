#pragma once
// The sound output: SDL's default audio device, started apart from the video, whose callback mixes the voices
// the main thread hands over once a frame (AudioMixer). It never reads the live sources.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSystem;

class AudioDevice {
public:
    // None when there is no audio device; reason then says why, in one line.
    static std::unique_ptr<AudioDevice> Open(std::string& reason);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Hands the device what the sources play now (main thread, once a frame).
    void Submit(const AudioSystem& system);
    // Plays nothing until the next Submit: the game is in the background.
    void Silence() { mixer->Submit({}); }
    const AudioMixer& Mixer() const { return *mixer; }
    const std::string& DriverName() const { return driver; }

private:
    AudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    unsigned device = 0;
    std::unique_ptr<AudioMixer> mixer;
    std::string driver;
};

}  // namespace engine

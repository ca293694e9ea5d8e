/*
 * Opens the SDL output and joins two threads through one mixer: the main thread submits snapshots
 * of the audio system, and SDL's audio thread calls back for samples. Open must finish the mixer
 * before unpausing, because the callback uses it unchecked.
 */
#include "engine/window/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = std::string("no audio (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer; it stays valid when the unique_ptr is moved to the caller, since
    // the object itself does not move.
    want.userdata = d.get();
    // The mixer is made before the device starts, at the rate and channels the device takes.
    d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (d->device == 0) {
        reason = std::string("no audio device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    d->mixer = std::make_unique<AudioMixer>(have.freq, have.channels);
    const char* name = SDL_GetCurrentAudioDriver();
    d->driver = name ? name : "?";
    SDL_PauseAudioDevice(d->device, 0);
    return d;
}

AudioDevice::~AudioDevice() {
    if (device) SDL_CloseAudioDevice(device);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Submit(const AudioSystem& system) { mixer->Submit(AudioMixer::Snapshot(system)); }

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* d = static_cast<AudioDevice*>(self);
    // Bytes become frames by way of samples: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / d->mixer->Channels();
    d->mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine

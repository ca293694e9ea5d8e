// The sound output on SDL's disk driver, which writes what the device would play to a file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/window/AudioDevice.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

class AudioDeviceTest : public EngineTest {};

TEST_F(AudioDeviceTest, TheDevicePlaysTheMixOfThePlayingSources) {
    TemporaryFolder folder;
    const std::string file = (folder / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string reason;
    std::unique_ptr<AudioDevice> device = AudioDevice::Open(reason);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (!device) GTEST_SKIP() << "SDL's disk audio driver is not there: " << reason;
    EXPECT_EQ(device->DriverName(), "disk");

    auto tone = AudioClip::CreateTone("Tone", 300, 1, 48000);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(tone.get());
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    device->Submit(AudioSystem::Get());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const int channels = device->Mixer().Channels();
    device.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);) samples.push_back(f);
    ASSERT_GE(samples.size(), static_cast<std::size_t>(channels) * 1024) << "the device wrote less than one buffer";
    // The file starts with what was mixed before the source was handed over: silence, then the tone at a
    // quarter (half amplitude, half volume) on every channel.
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); i += channels) {
        for (int c = 1; c < channels; ++c) ASSERT_EQ(samples[i + c], samples[i]) << "frame " << i / channels;
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_NEAR(peak, 0.25f, 1e-3f);
}

/*
 * Runs the SDL audio device without a sound card. One test plays a tone through the shared mixer
 * into SDL's disk driver and reads the file back; the other asks for a driver that does not exist.
 * Both choose the driver through the environment, which must be set before the device is opened.
 */
#include "backend/audio/SdlAudioDevice.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <unistd.h>

using namespace Engine;

TEST(SdlAudioDevice, TheDiskDriverWritesTheMix) {
    // The process id keeps test runs at the same time from writing to one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("quillmoor-disk-audio-" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1); // render as fast as asked: no waiting in real time

    auto device = Backend::OpenAudioDevice();
    ASSERT_NE(device->Name().find("disk"), std::string::npos) << device->Name();
    const int rate = device->SampleRate();
    std::vector<float> tone(size_t(rate / 4));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440.0f * float(i) / float(rate));
    Audio::Reset();
    Audio::SetDevice(std::move(device));
    Audio::Mixer().Start({std::make_shared<AudioClip>(tone, 1, rate, "tone")});
    // The device pulls the mix on its own, so the test polls for the voice to end, for about 2 s
    // at most.
    for (int i = 0; i < 100 && Audio::Mixer().ActiveVoiceCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Audio::Reset(); // closes the device: the file is complete

    std::ifstream in(file, std::ios::binary);
    std::vector<float> mix;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);)
        mix.push_back(s);
    // The mono tone comes out on two channels, so the file holds at least two floats for each of
    // its samples.
    ASSERT_GE(mix.size(), tone.size() * 2);
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.01f); // the tone arrived whole, neither lost nor clipped
    std::filesystem::remove(file);
}

TEST(SdlAudioDevice, NoSoundMeansAWarningAndTheNullDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const int warnings = Log::WarningCount();
    auto device = Backend::OpenAudioDevice();
    EXPECT_EQ(device->Name(), "null");
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
}

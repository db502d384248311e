#pragma once
// The desktop's sound: the mixer library opens the audio device and pulls the engine's mix, stereo floats,
// from its own thread. SDL_AUDIODRIVER picks the driver: "disk" writes the mix to the file SDL_DISKAUDIOFILE
// names (for checking a battle's loudness), "dummy" plays nothing.

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <mutex>

namespace Backend {

class SdlAudioDevice : public Engine::IAudioDevice {
public:
    static constexpr int SampleRate44k = 44100;
    static constexpr int BufferFrames = 1024; // about 23 ms

    /// Throws std::runtime_error with the reason when no device opens.
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string Name() const override;
    int SampleRate() const override { return _sampleRate; }
    void Open(Render render) override;
    void Close() override;
    void Pump(float) override {}

private:
    static void Fill(void* self, unsigned char* stream, int bytes);

    int _sampleRate = SampleRate44k;
    std::mutex _mutex; // guards _render against the audio thread
    Render _render;
};

/// The device to play through: the mixer library's, or, when sound cannot open, a warning and the null device.
std::unique_ptr<Engine::IAudioDevice> OpenAudioDevice();

} // namespace Backend

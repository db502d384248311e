/*
 * Opens the mixer's audio output and has the engine's render callback fill each buffer through the
 * music hook. Fill runs on the audio thread and shares the callback with Open and Close under one
 * mutex. OpenAudioDevice turns a constructor failure into a silent device.
 */
#include "backend/audio/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Backend {

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    // No changes allowed: SDL converts to whatever the hardware wants, so the engine always mixes floats.
    if (Mix_OpenAudioDevice(SampleRate44k, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        // The reason is copied before the subsystem shuts down, which could replace it. A throwing
        // constructor never reaches the destructor, so the subsystem is released by hand.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device: " + reason);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency > 0)
        _sampleRate = frequency;
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL audio (") + (driver ? driver : "none") + ")";
}

void SdlAudioDevice::Open(Render render) {
    {
        // The lock ends before the hook is set. Mix_HookMusic waits for the audio thread, which
        // may itself be waiting for this mutex in Fill, so holding it across the call could
        // deadlock. Close keeps the same order.
        std::lock_guard lock(_mutex);
        _render = std::move(render);
    }
    Mix_HookMusic(&SdlAudioDevice::Fill, this);
}

void SdlAudioDevice::Close() {
    Mix_HookMusic(nullptr, nullptr); // returns once the audio thread has left the hook
    std::lock_guard lock(_mutex);
    _render = nullptr;
}

void SdlAudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    std::lock_guard lock(device._mutex);
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames. Without a callback the
    // buffer is zeroed, which is silence for floats.
    const int frames = bytes / int(2 * sizeof(float));
    if (device._render)
        device._render(reinterpret_cast<float*>(stream), frames);
    else
        std::fill(stream, stream + bytes, 0);
}

std::unique_ptr<Engine::IAudioDevice> OpenAudioDevice() {
    try {
        auto device = std::make_unique<SdlAudioDevice>();
        Engine::Log::Info("sound plays through {} at {} Hz", device->Name(), device->SampleRate());
        return device;
    } catch (const std::exception& e) {
        Engine::Log::Warning("{}; the game goes on without sound", e.what());
        return std::make_unique<Engine::NullAudioDevice>();
    }
}

} // namespace Backend

#pragma once
// Where the mix goes. The backend implements a device that plays the sound; the null device plays nothing
// yet moves every voice on in real time, so that the game runs the same on a machine without sound and in tests.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class IAudioDevice {
public:
    /// Fills frames of interleaved stereo floats. A device may call it from its own thread.
    using Render = std::function<void(float* stereo, int frames)>;

    virtual ~IAudioDevice() = default;
    virtual std::string Name() const = 0;
    virtual int SampleRate() const = 0;
    /// Begins pulling the mix through render; Close stops it before the device goes.
    virtual void Open(Render render) = 0;
    virtual void Close() = 0;
    /// Once a frame on the main thread, with the frame's real seconds.
    virtual void Pump(float realSeconds) = 0;
};

/// Renders as much as real time asks for and throws it away.
class NullAudioDevice : public IAudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 44100) : _sampleRate(sampleRate) {}

    std::string Name() const override { return "null"; }
    int SampleRate() const override { return _sampleRate; }
    void Open(Render render) override { _render = std::move(render); }
    void Close() override { _render = nullptr; }
    void Pump(float realSeconds) override;

private:
    int _sampleRate;
    Render _render;
    double _owed = 0; // frames of time not rendered yet
    std::vector<float> _scratch;
};

} // namespace Engine

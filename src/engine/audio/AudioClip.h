#pragma once
// A sound in memory: interleaved float samples, mono or stereo, at the rate it was made at. Clips are
// loaded from WAV files by key ("sounds/click.wav") and shared; the mixer resamples them as they play.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name = {});

    /// Reads a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits or 32-bit float, one or two channels.
    /// Throws std::runtime_error saying what is wrong with the file.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _frames; }
    /// Seconds at its own rate.
    float Length() const { return float(double(_frames) / _sampleRate); }
    /// Interleaved, -1..1.
    const std::vector<float>& Samples() const { return _samples; }
    float Sample(size_t frame, int channel) const { return _samples[frame * _channels + (channel % _channels)]; }

private:
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
    size_t _frames;
    std::string _name;
};

} // namespace Engine

#pragma once
// A sound: interleaved samples, mono or stereo, at the rate it was made at. Clips are loaded from WAV files by key
// ("sounds/click.wav") and shared; the mixer resamples them as they play. A 16-bit file stays 16-bit in memory,
// half the size of floats, and the mixer turns each sample into a float as it reads it. A long 16-bit file (the
// music) is not held at all: the clip keeps the file open and the mixer reads a stretch of it at a time.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name = {});
    /// 16-bit samples, read as value / 32768.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate, std::string name = {});

    /// Reads a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits or 32-bit float, one or two channels.
    /// Throws std::runtime_error saying what is wrong with the file.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);
    /// A WAV file of at least StreamBytes in 16-bit PCM is streamed from its file; any other is read whole.
    /// Throws std::runtime_error for a file that cannot be read or is broken.
    static std::shared_ptr<AudioClip> OpenWav(const std::filesystem::path& path, std::string name);
    static constexpr size_t StreamBytes = size_t(1) << 20;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _frames; }
    /// Seconds at its own rate.
    float Length() const { return float(double(_frames) / _sampleRate); }
    /// Interleaved, -1..1. A 16-bit or streamed clip makes its floats on the first ask and keeps them: the mixer
    /// never asks.
    const std::vector<float>& Samples() const;
    float Sample(size_t frame, int channel) const;
    /// Interleaved 16-bit samples, or empty when the clip holds floats or is streamed.
    std::span<const int16_t> Pcm16() const { return _pcm16; }
    static float FromPcm16(int16_t value) { return float(value) / 32768.0f; }

    /// Whether the samples stay in the file, read through ReadPcm16.
    bool Streamed() const { return _file != nullptr; }
    /// Copies up to `count` frames from `first` on into `out` (interleaved 16-bit); answers how many it copied,
    /// fewer at the end of the clip or when the file cannot be read. Safe from any thread.
    size_t ReadPcm16(size_t first, size_t count, int16_t* out) const;

private:
    struct File;
    void Check();

    mutable std::vector<float> _samples;
    std::vector<int16_t> _pcm16;
    std::shared_ptr<const File> _file;
    int _channels;
    int _sampleRate;
    size_t _frames;
    std::string _name;
};

} // namespace Engine

#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return std::isfinite(f) ? f : 0.0f; // a broken file must not poison the whole mix
    }
    switch (bits) {
    case 8:
        return (int(p[0]) - 128) / 128.0f;
    case 16:
        return int16_t(U16(p)) / 32768.0f;
    case 24: {
        int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(v / 8388608.0);
    }
    default:
        return float(int32_t(U32(p)) / 2147483648.0);
    }
}
} // namespace

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    if (_channels < 1 || _channels > 2)
        throw std::invalid_argument(fmt::format("{}: a clip has one or two channels, not {}", _name, _channels));
    if (_sampleRate <= 0)
        throw std::invalid_argument(fmt::format("{}: sample rate {} is not positive", _name, _sampleRate));
    _frames = _samples.size() / _channels;
    _samples.resize(_frames * _channels);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    auto fail = [&](std::string_view why) { return std::runtime_error(fmt::format("{}: {}", name, why)); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF WAVE file");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = U32(chunk + 4);
        const size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to the file, for data; for anything else it is broken.
        const size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available)
                throw fail("its format chunk is cut short");
            const uint8_t* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == FormatExtensible) {
                if (size < 26)
                    throw fail("its extensible format chunk is cut short");
                format = U16(f + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(body, std::min<size_t>(size, available));
            haveData = true;
        }
        if (size > available)
            break;
        at = body + size + (size & 1);
    }
    if (!haveFormat)
        throw fail("it has no format chunk");
    if (!haveData)
        throw fail("it has no data chunk");
    const bool isFloat = format == FormatFloat;
    if (format != FormatPcm && !isFloat)
        throw fail(fmt::format("format {} is neither PCM nor float", format));
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        throw fail(fmt::format("{}-bit samples are not supported", bits));
    if (channels < 1 || channels > 2)
        throw fail(fmt::format("{} channels; a clip has one or two", channels));
    if (rate == 0 || rate > 384000)
        throw fail(fmt::format("sample rate {} is out of range", rate));
    const size_t bytesPerSample = bits / 8;
    if (blockAlign != bytesPerSample * channels)
        throw fail("its block size does not match its channels and bits");

    const size_t frames = data.size() / blockAlign;
    std::vector<float> samples(frames * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = DecodeSample(data.data() + i * bytesPerSample, bits, isFloat);
    return std::make_shared<AudioClip>(std::move(samples), channels, int(rate), std::move(name));
}

} // namespace Engine

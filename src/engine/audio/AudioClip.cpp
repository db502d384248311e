/*
 * Turns WAV files into clips that are held in memory or streamed from an open file. OpenWav parses
 * only the start of a large file and, if it is 16-bit PCM, keeps the descriptor and reads frames
 * on demand; other files are read whole and go through FromWav. A clip therefore has its sound in
 * one of three places: float samples, 16-bit samples or the file. Sample and Samples give floats
 * from each of them, while ReadPcm16 serves only the 16-bit and streamed kinds.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;
constexpr size_t HeaderBytes = 64 * 1024; // where a streamed file's format and the start of its data are looked for

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Gives a value from -1 to just below 1 for integer formats; float samples keep their own range.
// ParseWav has limited bits to 8, 16, 24 or 32, so the default case is 32.
float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return std::isfinite(f) ? f : 0.0f; // a broken file must not poison the whole mix
    }
    switch (bits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992.
        return (int(p[0]) - 128) / 128.0f;
    case 16:
        return AudioClip::FromPcm16(int16_t(U16(p)));
    case 24: {
        // The three bytes go into the top of the word so that the shift back down carries the
        // sign. Bytes 00 00 80 become 0x80000000, then -8388608, which gives -1.
        int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(v / 8388608.0);
    }
    default:
        return float(int32_t(U32(p)) / 2147483648.0);
    }
}

/// What a WAV file's chunks say: its format, and where its data starts and how long the data chunk claims to be.
struct WavFormat {
    bool isFloat = false;
    uint16_t channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    size_t dataOffset = 0, dataClaimed = 0;
};

/// Reads the chunks of `bytes` (the whole file, or its start) and checks the format, throwing with the reason.
WavFormat ParseWav(std::span<const uint8_t> bytes, const std::string& name) {
    auto fail = [&](std::string_view why) { return std::runtime_error(fmt::format("{}: {}", name, why)); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF WAVE file");

    WavFormat f;
    bool haveFormat = false, haveData = false;
    uint16_t format = 0;
    size_t at = 12;
    // Eight bytes are a chunk's id and size. The condition also keeps body within the buffer, so
    // the subtraction for available cannot wrap.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = U32(chunk + 4);
        const size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to the file, for data; for anything else it is broken.
        const size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available)
                throw fail("its format chunk is cut short");
            const uint8_t* p = bytes.data() + body;
            format = U16(p);
            f.channels = U16(p + 2);
            f.rate = U32(p + 4);
            f.blockAlign = U16(p + 12);
            f.bits = U16(p + 14);
            if (format == FormatExtensible) {
                // The real format code is the first two bytes of the sub-format at offset 24, so
                // at least 26 bytes are needed.
                if (size < 26)
                    throw fail("its extensible format chunk is cut short");
                format = U16(p + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            f.dataOffset = body;
            // Kept as claimed, even beyond the bytes given here: for a streamed file these are
            // only its start, and the callers cut the claim to the real size.
            f.dataClaimed = size;
            haveData = true;
        }
        if (size > available)
            break;
        // Chunks are padded to an even length. One with 5 bytes at offset 12 has its body at 20,
        // and the next starts at 26, not 25.
        at = body + size + (size & 1);
    }
    if (!haveFormat)
        throw fail("it has no format chunk");
    if (!haveData)
        throw fail("it has no data chunk");
    f.isFloat = format == FormatFloat;
    if (format != FormatPcm && !f.isFloat)
        throw fail(fmt::format("format {} is neither PCM nor float", format));
    if (f.isFloat ? f.bits != 32 : (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32))
        throw fail(fmt::format("{}-bit samples are not supported", f.bits));
    if (f.channels < 1 || f.channels > 2)
        throw fail(fmt::format("{} channels; a clip has one or two", f.channels));
    if (f.rate == 0 || f.rate > 384000)
        throw fail(fmt::format("sample rate {} is out of range", f.rate));
    // For 16-bit stereo this must be 4. It also guarantees a block size above zero, which the
    // frame counts divide by.
    if (f.blockAlign != size_t(f.bits / 8) * f.channels)
        throw fail("its block size does not match its channels and bits");
    return f;
}

// One pread may return less than asked, so it repeats until size bytes are in. Throws if the file
// ends sooner.
std::vector<uint8_t> ReadWhole(int fd, size_t size, const std::string& name) {
    std::vector<uint8_t> bytes(size);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, bytes.data() + done, size - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::runtime_error(fmt::format("{}: cannot be read ({})", name, std::strerror(errno)));
        done += size_t(n);
    }
    return bytes;
}
} // namespace

/// The open file of a streamed clip; closed when the last clip sharing it goes.
struct AudioClip::File {
    int fd = -1;
    size_t dataOffset = 0;
    ~File() {
        if (fd >= 0)
            close(fd);
    }
};

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    // Must come before the division, which zero channels would break.
    Check();
    _frames = _samples.size() / _channels;
    // Drops an incomplete last frame: 5 stereo samples make 2 frames and 4 samples.
    _samples.resize(_frames * _channels);
}

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate, std::string name)
    : _pcm16(std::move(samples)), _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {
    Check();
    _frames = _pcm16.size() / _channels;
    _pcm16.resize(_frames * _channels);
}

void AudioClip::Check() {
    if (_channels < 1 || _channels > 2)
        throw std::invalid_argument(fmt::format("{}: a clip has one or two channels, not {}", _name, _channels));
    if (_sampleRate <= 0)
        throw std::invalid_argument(fmt::format("{}: sample rate {} is not positive", _name, _sampleRate));
}

// Decodes on first use and keeps the result, so a streamed clip then has all its sound in memory
// as floats. A read that comes up short gives fewer samples than the clip has frames.
const std::vector<float>& AudioClip::Samples() const {
    if (!_samples.empty())
        return _samples;
    if (_file) {
        std::vector<int16_t> pcm(_frames * _channels);
        pcm.resize(ReadPcm16(0, _frames, pcm.data()) * _channels);
        _samples.resize(pcm.size());
        std::transform(pcm.begin(), pcm.end(), _samples.begin(), FromPcm16);
    } else if (!_pcm16.empty()) {
        _samples.resize(_pcm16.size());
        std::transform(_pcm16.begin(), _pcm16.end(), _samples.begin(), FromPcm16);
    }
    return _samples;
}

float AudioClip::Sample(size_t frame, int channel) const {
    // Lets a mono clip answer for both sides: channel 1 % 1 is 0.
    const int c = channel % _channels;
    if (_file) {
        int16_t values[2] = {0, 0};
        return ReadPcm16(frame, 1, values) == 1 ? FromPcm16(values[c]) : 0.0f;
    }
    // Not range-checked for clips in memory: frame must be below the frame count. A streamed clip
    // gives 0 beyond its end.
    const size_t i = frame * _channels + size_t(c);
    return _pcm16.empty() ? _samples[i] : FromPcm16(_pcm16[i]);
}

// Returns the frames copied, which may be fewer than asked; out needs room for count times the
// channels. In a clip of 100 frames, asking for 20 from frame 90 gives 10. A clip held as floats
// gives 0.
size_t AudioClip::ReadPcm16(size_t first, size_t count, int16_t* out) const {
    if (first >= _frames)
        return 0;
    count = std::min(count, _frames - first);
    const size_t frameBytes = size_t(_channels) * 2;
    if (!_file) {
        if (_pcm16.empty())
            return 0;
        std::memcpy(out, _pcm16.data() + first * _channels, count * frameBytes);
        return count;
    }
    auto* bytes = reinterpret_cast<uint8_t*>(out);
    const size_t wanted = count * frameBytes;
    size_t done = 0;
    while (done < wanted) {
        const ssize_t n =
            pread(_file->fd, bytes + done, wanted - done, off_t(_file->dataOffset + first * frameBytes + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    // WAV samples are little-endian; U16 reads both bytes before the same place is overwritten.
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < done / 2; ++i)
            out[i] = int16_t(U16(bytes + i * 2));
    // Rounds down to whole frames: 7 bytes of 16-bit stereo count as 1.
    return done / frameBytes;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    const WavFormat f = ParseWav(bytes, name);
    const std::span<const uint8_t> data =
        bytes.subspan(f.dataOffset, std::min(f.dataClaimed, bytes.size() - f.dataOffset));
    const size_t bytesPerSample = f.bits / 8;
    const size_t frames = data.size() / f.blockAlign;
    // 16-bit sound stays as it is, at half the memory of floats; other formats are decoded now.
    if (!f.isFloat && f.bits == 16) {
        std::vector<int16_t> pcm(frames * f.channels);
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = int16_t(U16(data.data() + i * 2));
        return std::make_shared<AudioClip>(std::move(pcm), f.channels, int(f.rate), std::move(name));
    }
    std::vector<float> samples(frames * f.channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = DecodeSample(data.data() + i * bytesPerSample, f.bits, f.isFloat);
    return std::make_shared<AudioClip>(std::move(samples), f.channels, int(f.rate), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::OpenWav(const std::filesystem::path& path, std::string name) {
    // Made before the file is opened, so that its destructor closes the descriptor on any throw
    // below.
    auto file = std::make_shared<File>();
    file->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info{};
    if (file->fd < 0 || fstat(file->fd, &info) != 0)
        throw std::runtime_error(fmt::format("{}: cannot be opened ({})", name, std::strerror(errno)));
    const size_t size = size_t(info.st_size);
    if (size >= StreamBytes) {
        // If the format or the start of the data is not within these bytes, ParseWav throws and
        // the file is read whole instead.
        const std::vector<uint8_t> head = ReadWhole(file->fd, std::min(size, HeaderBytes), name);
        WavFormat f;
        bool streamable = false;
        try {
            f = ParseWav(head, name);
            streamable = !f.isFloat && f.bits == 16 && f.dataOffset <= size;
        } catch (const std::runtime_error&) {
            // read whole below, which names what is wrong
        }
        if (streamable) {
            const size_t frames = std::min(f.dataClaimed, size - f.dataOffset) / f.blockAlign;
            // Built from no samples, the clip starts with 0 frames, so the real count has to be
            // set afterwards.
            auto clip = std::make_shared<AudioClip>(std::vector<int16_t>{}, f.channels, int(f.rate), std::move(name));
            file->dataOffset = f.dataOffset;
            clip->_file = std::move(file);
            clip->_frames = frames;
            return clip;
        }
    }
    return FromWav(ReadWhole(file->fd, size, name), std::move(name));
}

} // namespace Engine

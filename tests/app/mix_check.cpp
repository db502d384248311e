// mix_check: reads the game's recorded mix (what the disk audio driver writes: 32-bit floats, stereo, 44.1 kHz)
// and says whether it clipped or fell silent. From the first sound on, no stretch may stay quieter than the
// silence floor for longer than the allowed gap, and no sample may reach full scale.
//
//   mix_check FILE [--max-gap SECONDS] [--floor DB] [--min-length SECONDS]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BlockFrames = SampleRate / 100; // 10 ms

// Full scale, 1.0, is 0 dB and 0.5 is about -6.02 dB. Zero has no finite logarithm, so digital
// silence prints as -200 instead of minus infinity.
double ToDecibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mix_check FILE [--max-gap SECONDS] [--floor DB] [--min-length SECONDS]\n");
        return 2;
    }
    double maxGap = 1.0, floorDb = -60, minLength = 5;
    // Options come in name and value pairs after the file name, so the loop steps by two and reads
    // the value from the next slot.
    for (int i = 2; i + 1 < argc; i += 2) {
        const double value = std::atof(argv[i + 1]);
        if (!std::strcmp(argv[i], "--max-gap"))
            maxGap = value;
        else if (!std::strcmp(argv[i], "--floor"))
            floorDb = value;
        else if (!std::strcmp(argv[i], "--min-length"))
            minLength = value;
        else {
            std::fprintf(stderr, "mix_check: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mix_check: nothing was recorded at %s\n", argv[1]);
        return 1;
    }
    // Loudness a block at a time; a block counts as silent when its loudness is under the floor.
    const double floorAmplitude = std::pow(10.0, floorDb / 20);
    size_t clipped = 0, loud = 0, blocks = 0;
    long firstSound = -1, gapStart = -1, longestGap = 0, longestGapAt = 0;
    double peak = 0, sumSquares = 0;
    bool broken = false;
    // One block holds 441 frames of two samples, 882 floats in all. A read that cannot fill it
    // ends the loop, so a tail shorter than 10 ms is not measured.
    std::vector<float> block(BlockFrames * Channels);
    while (in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * sizeof(float)))) {
        double blockSquares = 0;
        for (const float s : block) {
            // One infinity or NaN added to the sums would spoil the loudness of the whole
            // recording, so such a sample is only noted here and fails the check at the end.
            if (!std::isfinite(s)) {
                broken = true;
                continue;
            }
            const double a = std::fabs(double(s));
            peak = std::max(peak, a);
            clipped += a >= 1.0 ? 1 : 0;
            loud += a >= 0.9 ? 1 : 0;
            blockSquares += a * a;
        }
        sumSquares += blockSquares;
        // With the default floor of -60 dB the amplitude to stay under is 0.001, compared with the
        // root mean square over both channels of the block.
        const bool silent = std::sqrt(blockSquares / double(block.size())) < floorAmplitude;
        const long at = long(blocks++);
        if (!silent) {
            // Silence before this block is no gap: gapStart stays -1 until a first sound has been
            // heard.
            if (firstSound < 0)
                firstSound = at;
            // Gaps are counted in blocks. One that opens at block 200 and ends with sound at block
            // 320 is 120 blocks, or 1.2 s, which breaks the default limit of 1 s.
            if (gapStart >= 0 && at - gapStart > longestGap)
                longestGap = at - gapStart, longestGapAt = gapStart;
            gapStart = -1;
        } else if (firstSound >= 0 && gapStart < 0) {
            gapStart = at;
        }
    }
    // A recording that ends in silence has no later sound to close its gap, so the open one is
    // measured up to the end here.
    if (gapStart >= 0 && long(blocks) - gapStart > longestGap)
        longestGap = long(blocks) - gapStart, longestGapAt = gapStart;

    const size_t frames = blocks * BlockFrames;
    const double seconds = double(frames) / SampleRate;
    const double blockSeconds = double(BlockFrames) / SampleRate;
    // Time from the first sound to the end, quiet stretches included. A recording without any
    // sound gives 0 and so fails a positive minimum length.
    const double heard = firstSound < 0 ? 0 : seconds - double(firstSound) * blockSeconds;
    const double rms = frames ? std::sqrt(sumSquares / double(frames * Channels)) : 0;
    std::printf("recorded %.1f s, sound from %.1f s on; peak %.1f dBFS, loudness %.1f dBFS, %zu samples at full "
                "scale, %.3f%% above 0.9; longest silence %.2f s (at %.1f s)\n",
                seconds, firstSound < 0 ? 0.0 : double(firstSound) * blockSeconds, ToDecibels(peak), ToDecibels(rms),
                clipped, frames ? 100.0 * double(loud) / double(frames * Channels) : 0.0,
                double(longestGap) * blockSeconds, double(longestGapAt) * blockSeconds);

    int failures = 0;
    auto fail = [&](const std::string& why) {
        std::printf("FAIL: %s\n", why.c_str());
        ++failures;
    };
    if (broken)
        fail("the mix holds samples that are not numbers");
    if (heard < minLength)
        fail("less than " + std::to_string(minLength) + " s of sound was recorded");
    if (clipped > 0)
        fail("the mix reached full scale");
    if (double(longestGap) * blockSeconds > maxGap)
        fail("the mix fell silent for longer than " + std::to_string(maxGap) + " s");
    // The exit status is 0 for a good mix, 1 for a failed check or a file that did not open, and 2
    // for wrong usage.
    return failures ? 1 : 0;
}

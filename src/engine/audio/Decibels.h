#pragma once
// Volumes are linear amplitudes 0..1 where the player sets them and decibels where the mixer holds them.
// The quietest amplitude is 0.0001, so silence is -80 dB and no volume goes above 0 dB.

#include <algorithm>
#include <cmath>

namespace Engine {

struct Decibels {
    static constexpr float MinAmplitude = 0.0001f;
    static constexpr float MaxAmplitude = 1.0f;
    static constexpr float Silence = -80.0f; // dB of MinAmplitude

    /// 20·log10 of the amplitude clamped to 0.0001..1. NaN counts as silence.
    static float FromAmplitude(float amplitude) {
        if (!(amplitude >= MinAmplitude))
            return Silence;
        return 20.0f * std::log10(std::min(amplitude, MaxAmplitude));
    }

    /// 10^(dB / 20): the gain of a mixer group at that level.
    static float ToAmplitude(float decibels) {
        if (std::isnan(decibels))
            return 0.0f;
        return std::pow(10.0f, decibels / 20.0f);
    }
};

} // namespace Engine

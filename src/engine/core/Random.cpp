/*
 * Expands one seed into four state words and turns the stream they produce into integers and
 * floats. A draw advances the state, so repeating a run takes the same calls in the same order.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed on each pass, so the four words differ and cannot all be zero, a
    // state Next could not leave.
    for (auto& s : _state)
        s = SplitMix(seed);
}

uint64_t Random::Next() {
    // xoshiro256**
    const uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, beyond a 32-bit int.
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(Next() % span));
}

float Random::Value() {
    // 24 bits over [0, 2^24]: both ends reachable.
    return float(Next() % ((1u << 24) + 1)) / float(1u << 24);
}

float Random::ValueExclusive() {
    // The top 24 bits give at most 16777215 / 16777216, below 1.
    return float(Next() >> 40) / float(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Game() {
    static Random random(1);
    return random;
}

Random& Random::Cosmetic() {
    static Random random(0xC05E71C);
    return random;
}

} // namespace Engine

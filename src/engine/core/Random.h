#pragma once
// Seeded random numbers. The game's outcome draws from one generator whose seed comes from outside;
// cosmetic effects draw from another, so that drawing or not drawing never changes a game.

#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    /// Whole number in [min, max); min when the range is empty.
    int Range(int min, int max);
    /// Real number in [min, max], both ends possible.
    float Range(float min, float max);
    /// Real number in [0, 1], both ends possible.
    float Value();
    /// Real number in [0, 1).
    float ValueExclusive();

    /// The generator that decides outcomes.
    static Random& Game();
    /// The generator for looks only: particles, wobble, idle variety.
    static Random& Cosmetic();

private:
    uint64_t _state[4] = {};
};

} // namespace Engine

/*
 * Turns linear progress into eased progress with a closed formula for each shape. Evaluate clamps
 * its input first, so the formulas only have to hold from 0 to 1. The other bounce forms are built
 * from OutBounce and the other elastic forms from InElastic, by mirroring with 1 - f(1 - t) and by
 * squeezing two half-size curves together. ParseEase finds a name by its place in a table; no
 * state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f; // of the whole duration

// Four arcs of one parabola, each shifted sideways and up. Since n is d squared, the first arc
// reaches exactly 1 at t = 1 / d, and the last one ends there too: at t = 1 it adds 0.015625 to
// 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned exactly because the formula misses 0 at the start: at t = 0 it gives
    // about -0.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    const float s = ElasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / ElasticPeriod);
}

float OutElastic(float t) {
    return 1 - InElastic(1 - t);
}
} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        float u = 1 - t;
        return 1 - 4 * u * u * u;
    }
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InExpo:
        return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
        return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : 1 - std::pow(2.0f, -20 * t + 10) / 2;
    case Ease::InBack:
        // Negative until t passes about 0.63 (BackOvershoot / (BackOvershoot + 1)), which is the
        // pull back before the start.
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + u * u * ((BackOvershoot + 1) * u + BackOvershoot);
    }
    case Ease::InOutBack: {
        const float s = BackOvershoot * 1.525f;
        if (t < 0.5f) {
            float u = 2 * t;
            return u * u * ((s + 1) * u - s) / 2;
        }
        float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? InElastic(2 * t) / 2 : 0.5f + OutElastic(2 * t - 1) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Both halves meet at 0.5. At t = 0.25 the first half takes OutBounce(0.5) = 0.765625 and
        // gives about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

bool ParseEase(std::string_view name, Ease& ease) {
    // The index of a name is cast straight to Ease, so the order here must match the enum exactly.
    // Matching is case-sensitive, and ease is left untouched when nothing matches.
    static constexpr std::array<std::string_view, 22> names = {
        "Linear",    "InQuad",     "OutQuad",      "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InSine",
        "OutSine",   "InOutSine",  "InExpo",       "OutExpo",   "InOutExpo", "InBack",     "OutBack",    "InOutBack",
        "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce", "InOutBounce"};
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) {
            ease = Ease(i);
            return true;
        }
    return false;
}

} // namespace Engine

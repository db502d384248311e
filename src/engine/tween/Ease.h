#pragma once
// The shapes a tween can follow from its start to its end. Each maps a linear progress of 0..1 to an eased
// progress that starts at 0 and ends at 1 (back and elastic shapes overshoot on the way).

#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad, // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress at t (clamped to 0..1).
float Evaluate(Ease ease, float t);

/// "OutQuad" and the rest, for data that names an ease; nothing for an unknown name.
bool ParseEase(std::string_view name, Ease& ease);

} // namespace Engine

#pragma once
// The shared numbers of one tween: where it goes from and to, how long a cycle lasts and how many it runs.
// Its modifier, its play style and its strategy hold the same one.

#include "toolkit/TweenInterfaces.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace HobrenfelLab {

template <class T>
class TweenSharedState : public ITweenSharedState {
public:
    TweenSharedState(T from, T to, float duration)
        : FromValue(from), ToValue(to), CurrentValue(from), Duration(duration) {}

    T FromValue;
    T ToValue;
    T CurrentValue;
    float Duration = 0; // seconds of one cycle
    int CycleCount = 0;
    int MaxLoops = 1; // -1: endless

    void SetDuration(float seconds) override { Duration = seconds; }
    void SetLoops(int loops) override { MaxLoops = loops; }
    void IncrementCycleCount() override { ++CycleCount; }
    void Swap() override { std::swap(FromValue, ToValue); }
    float GetDuration() const override { return Duration; }
    int GetCycleCount() const override { return CycleCount; }
    int GetMaxLoops() const override { return MaxLoops; }
};

/// A rotation kept also as the Euler angles (degrees) it was made from, which is what its modifier turns through.
class TweenQuaternionSharedState : public TweenSharedState<glm::quat> {
public:
    TweenQuaternionSharedState(glm::vec3 fromEuler, glm::vec3 toEuler, float duration);

    glm::vec3 FromEuler;
    glm::vec3 ToEuler;

    /// Turning back exchanges the angles; the rotations stay as they were made.
    void Swap() override { std::swap(FromEuler, ToEuler); }
};

} // namespace HobrenfelLab

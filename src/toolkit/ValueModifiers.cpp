/*
 * Works out a tween's value from the time its modifier has gathered and the state it shares.
 * ModifyValue adds the frame's time, turns the total into a fraction of the duration and blends
 * from start to end; the total keeps growing past the end until Reset.
 */
#include "toolkit/ValueModifiers.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace HobrenfelLab {

namespace {

constexpr float NoLength = 1e-5f;
constexpr glm::vec3 ScreenAxis{0, 0, 1};

bool IsZeroDuration(float duration) {
    return std::abs(duration) < 1e-6f;
}

glm::vec3 Direction(glm::vec3 v) {
    const float length = glm::length(v);
    return length <= NoLength ? glm::vec3(0) : v / length;
}

} // namespace

// The base gets the rotations and this class the angles, and Swap exchanges only the angles. That
// is why the quaternion modifier rebuilds its start and destination from the angles.
TweenQuaternionSharedState::TweenQuaternionSharedState(glm::vec3 fromEuler, glm::vec3 toEuler, float duration)
    : TweenSharedState<glm::quat>(Engine::Transform::FromEuler(fromEuler), Engine::Transform::FromEuler(toEuler),
                                  duration),
      FromEuler(fromEuler), ToEuler(toEuler) {}

template <class T>
T LinearValueModifier<T>::ModifyValue(float deltaTime) {
    _timeFromStart += deltaTime;
    const auto& o = *_options;
    if (IsZeroDuration(o.Duration))
        return o.ToValue;
    // From 2 to 4 over 0.5 seconds, an elapsed 0.125 gives a fraction of 0.25 and a value of 2.5.
    const float s = std::clamp(_timeFromStart / o.Duration, 0.0f, 1.0f);
    return o.FromValue + (o.ToValue - o.FromValue) * s;
}

// ModifyValue's body is visible only here, so another value type needs its own line or it will not
// link.
template class LinearValueModifier<float>;
template class LinearValueModifier<glm::vec2>;

glm::quat QuaternionValueModifier::GetStartingValue() const {
    return Engine::Transform::FromEuler(_options->FromEuler);
}

glm::quat QuaternionValueModifier::GetDestinationValue() const {
    return Engine::Transform::FromEuler(_options->ToEuler);
}

glm::vec3 QuaternionValueModifier::Axis(glm::vec3 a, glm::vec3 b, float s) {
    a = Direction(a);
    b = Direction(b);
    if (a == glm::vec3(0))
        a = b;
    if (b == glm::vec3(0))
        b = a;
    if (a == glm::vec3(0))
        return ScreenAxis;
    s = std::clamp(s, 0.0f, 1.0f);
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    glm::vec3 axis;
    // Nearly equal directions have a sine close to 0, which the other branch divides by, so they
    // are blended linearly.
    if (angle < 1e-4f) {
        axis = a + (b - a) * s;
    } else {
        const float sine = std::sin(angle);
        axis = a * (std::sin((1 - s) * angle) / sine) + b * (std::sin(s * angle) / sine);
    }
    const float length = glm::length(axis);
    return length <= NoLength ? ScreenAxis : axis / length;
}

glm::quat QuaternionValueModifier::ModifyValue(float deltaTime) {
    const glm::vec3 from = _options->FromEuler, to = _options->ToEuler;
    _timeFromStart += deltaTime;
    if (IsZeroDuration(_options->Duration))
        return Engine::Transform::FromEuler(to);
    const float s = _timeFromStart / _options->Duration;
    // The axis swings between the unsigned directions, so that it stays on one side of the screen.
    const glm::vec3 axis = Axis(glm::abs(Direction(from)), glm::abs(Direction(to)), s);
    // The Euler vectors' directions only choose the axis; the sign and size of the turn come from
    // z.
    const float degrees = from.z + (to.z - from.z) * std::clamp(s, 0.0f, 1.0f);
    return glm::angleAxis(glm::radians(degrees), axis);
}

} // namespace HobrenfelLab

#pragma once
// How a tween's value moves over one cycle: straight from start to end for numbers and 2-D vectors, and by an
// angle about an axis for rotations.

#include "toolkit/TweenSharedState.h"

#include <memory>

namespace HobrenfelLab {

/// Numbers and 2-D vectors: from + (to - from) x the cycle's fraction, kept within 0..1.
template <class T>
class LinearValueModifier : public IValueModifier<T> {
public:
    explicit LinearValueModifier(std::shared_ptr<TweenSharedState<T>> options) : _options(std::move(options)) {}

    float TimeElapsed() const override { return _timeFromStart; }
    TweenSharedState<T>& GetOptions() const override { return *_options; }
    T GetStartingValue() const override { return _options->FromValue; }
    T GetDestinationValue() const override { return _options->ToValue; }
    T ModifyValue(float deltaTime) override;
    void Reset() override { _timeFromStart = 0; }

private:
    std::shared_ptr<TweenSharedState<T>> _options;
    float _timeFromStart = 0;
};

using FloatValueModifier = LinearValueModifier<float>;
using Vector2ValueModifier = LinearValueModifier<glm::vec2>;

/// Rotations: the angle runs from the start's z angle to the end's, about an axis that swings between the
/// directions of the two Euler vectors. A zero vector has no direction: it takes the other one's, and two zero
/// vectors turn about the screen axis.
class QuaternionValueModifier : public IValueModifier<glm::quat> {
public:
    explicit QuaternionValueModifier(std::shared_ptr<TweenQuaternionSharedState> options)
        : _options(std::move(options)) {}

    float TimeElapsed() const override { return _timeFromStart; }
    TweenSharedState<glm::quat>& GetOptions() const override { return *_options; }
    glm::quat GetStartingValue() const override;
    glm::quat GetDestinationValue() const override;
    glm::quat ModifyValue(float deltaTime) override;
    void Reset() override { _timeFromStart = 0; }

    /// The axis between a and b (each made unit, or zero) at fraction s; never zero, never NaN.
    static glm::vec3 Axis(glm::vec3 a, glm::vec3 b, float s);

private:
    std::shared_ptr<TweenQuaternionSharedState> _options;
    float _timeFromStart = 0;
};

} // namespace HobrenfelLab

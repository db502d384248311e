/*
 * Supplies the final write of each tween strategy. The shared base calls Write both for a running
 * value and for a reset to the default, and only with a target that still exists, so none of these
 * methods checks for null.
 */
#include "toolkit/ComponentStrategies.h"

#include "toolkit/GraphicExtend.h"

namespace HobrenfelLab {

void TweenAlphaStrategy::Write(Engine::Graphic& target, float value) {
    GraphicExtend::SetAlpha(&target, value);
}

void TweenAnchoredPositionStrategy::Write(Engine::RectTransform& target, glm::vec2 value) {
    target.SetAnchoredPosition(value);
}

void TweenLocalPositionStrategy::Write(Engine::SceneObject& target, glm::vec2 value) {
    // Every write sets z to 0, a reset included.
    target.GetTransform().SetLocalPosition({value.x, value.y, 0});
}

void TweenScaleStrategy::Write(Engine::SceneObject& target, glm::vec2 value) {
    auto& transform = target.GetTransform();
    // Reads z back on each write: a value of (2, 3) on a scale of (1, 1, 4) gives (2, 3, 4).
    transform.SetLocalScale({value.x, value.y, transform.LocalScale().z});
}

void TweenSizeDeltaStrategy::Write(Engine::RectTransform& target, glm::vec2 value) {
    target.SetSizeDelta(value);
}

void TweenRotationStrategy::Write(Engine::SceneObject& target, glm::quat value) {
    target.GetTransform().SetLocalRotation(value);
}

// The target is read here to remember its starting position, before the base is built, so it must
// not be null. Any orientation but Horizontal remembers the vertical position; for None that value
// is never written.
TweenScrollToStrategy::TweenScrollToStrategy(Engine::ScrollRect* target, ScrollOrientation orientation,
                                             std::unique_ptr<IValueModifier<float>> modifier,
                                             std::unique_ptr<ITweenPlayStyleStrategy> style,
                                             std::shared_ptr<ITweenSharedState> state)
    : TargetStrategy(target,
                     orientation == ScrollOrientation::Horizontal ? target->HorizontalNormalizedPosition()
                                                                  : target->VerticalNormalizedPosition(),
                     std::move(modifier), std::move(style), std::move(state)),
      _orientation(orientation) {}

void TweenScrollToStrategy::Write(Engine::ScrollRect& target, float value) {
    if (_orientation == ScrollOrientation::Vertical)
        target.SetVerticalNormalizedPosition(value);
    else if (_orientation == ScrollOrientation::Horizontal)
        target.SetHorizontalNormalizedPosition(value);
}

} // namespace HobrenfelLab

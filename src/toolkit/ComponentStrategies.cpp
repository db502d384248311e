#include "toolkit/ComponentStrategies.h"

#include "toolkit/GraphicExtend.h"

namespace HobrenfelLab {

void TweenAlphaStrategy::OnValueUpdated(float value) {
    GraphicExtend::SetAlpha(_target.Get(), value);
}
void TweenAlphaStrategy::ResetValueToDefault() {
    GraphicExtend::SetAlpha(_target.Get(), _defaultValue);
}

void TweenAnchoredPositionStrategy::OnValueUpdated(glm::vec2 value) {
    if (auto* rect = _target.Get())
        rect->SetAnchoredPosition(value);
}
void TweenAnchoredPositionStrategy::ResetValueToDefault() {
    OnValueUpdated(_defaultValue);
}

void TweenLocalPositionStrategy::OnValueUpdated(glm::vec2 value) {
    if (auto* object = _target.Get())
        object->GetTransform().SetLocalPosition({value.x, value.y, 0});
}
void TweenLocalPositionStrategy::ResetValueToDefault() {
    OnValueUpdated(_defaultValue);
}

void TweenScaleStrategy::OnValueUpdated(glm::vec2 value) {
    if (auto* object = _target.Get()) {
        auto& transform = object->GetTransform();
        transform.SetLocalScale({value.x, value.y, transform.LocalScale().z});
    }
}
void TweenScaleStrategy::ResetValueToDefault() {
    OnValueUpdated(_defaultValue);
}

void TweenSizeDeltaStrategy::OnValueUpdated(glm::vec2 value) {
    if (auto* rect = _target.Get())
        rect->SetSizeDelta(value);
}
void TweenSizeDeltaStrategy::ResetValueToDefault() {
    OnValueUpdated(_defaultValue);
}

void TweenRotationStrategy::OnValueUpdated(glm::quat value) {
    if (auto* object = _target.Get())
        object->GetTransform().SetLocalRotation(value);
}
void TweenRotationStrategy::ResetValueToDefault() {
    OnValueUpdated(_defaultValue);
}

TweenScrollToStrategy::TweenScrollToStrategy(Engine::ScrollRect* target, ScrollOrientation orientation,
                                             std::unique_ptr<IValueModifier<float>> modifier,
                                             std::unique_ptr<ITweenPlayStyleStrategy> style,
                                             std::shared_ptr<ITweenSharedState> state)
    : TargetStrategy(target,
                     orientation == ScrollOrientation::Horizontal ? target->HorizontalNormalizedPosition()
                                                                  : target->VerticalNormalizedPosition(),
                     std::move(modifier), std::move(style), std::move(state)),
      _orientation(orientation) {}

void TweenScrollToStrategy::Write(float value) {
    auto* scroll = _target.Get();
    if (!scroll)
        return;
    if (_orientation == ScrollOrientation::Vertical)
        scroll->SetVerticalNormalizedPosition(value);
    else if (_orientation == ScrollOrientation::Horizontal)
        scroll->SetHorizontalNormalizedPosition(value);
}
void TweenScrollToStrategy::OnValueUpdated(float value) {
    Write(value);
}
void TweenScrollToStrategy::ResetValueToDefault() {
    Write(_defaultValue);
}

} // namespace HobrenfelLab

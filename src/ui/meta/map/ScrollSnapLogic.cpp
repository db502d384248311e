/*
 * Keeps a sideways-scrolling content rect settled on one of four segments. Init picks the opening
 * segment and hooks up the arrows; Tick then compares the content's x with _lastAnchoredPosition
 * and either pulls the content towards the current segment or changes the index. Swipes and arrows
 * both end in SwitchSegment, which only changes the target, and later Ticks do the moving.
 */
#include "ui/meta/map/ScrollSnapLogic.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

void ScrollSnapLogic::Init(const LevelProgression& levels) {
    if (auto* scroll = _scrollView.Get())
        _contentRect = Engine::Ref<Engine::RectTransform>(scroll->Content());
    if (auto* content = _contentRect.Get()) {
        // Segment 0's origin, read before the content is moved below; a second Init would take the
        // moved position as the origin.
        _defaultXPosition = content->AnchoredPosition().x;
        _defaultYPosition = content->AnchoredPosition().y;
    }
    const int won = int(levels.Count());
    // 0 to 2 wins open segment 0, 3 to 5 segment 1, 6 to 8 segment 2, and 9 or more segment 3.
    _segmentIndex = won <= 2 ? 0 : won <= 5 ? 1 : won <= 8 ? 2 : 3;
    _lastAnchoredPosition = SegmentPosition(_segmentIndex);
    if (auto* content = _contentRect.Get())
        content->SetAnchoredPosition({_lastAnchoredPosition, _defaultYPosition});
    // Listeners must be added before Init to hear the opening segment.
    OnSegmentChanged(_segmentIndex);
    if (auto* left = _leftArrow.Get())
        left->OnClick.Add([this] { Back(); }, this);
    if (auto* right = _rightArrow.Get())
        right->OnClick.Add([this] { Forward(); }, this);
    UpdateArrows();
}

void ScrollSnapLogic::Unsubscribe() {
    if (auto* left = _leftArrow.Get())
        left->OnClick.RemoveOwner(this);
    if (auto* right = _rightArrow.Get())
        right->OnClick.RemoveOwner(this);
    _finalMoveTween.Kill();
}

float ScrollSnapLogic::ContentX() const {
    auto* content = _contentRect.Get();
    return content ? content->AnchoredPosition().x : 0;
}

void ScrollSnapLogic::Tick() {
    if (!_contentRect)
        return;
    if (Engine::Input::GetMouseButton(Engine::MouseButton::Left) || Engine::Input::TouchCount() > 0)
        return;
    // The last position stands still during a press, so on release this is the whole drag: with
    // limits of 300 and -300, going from 0 to -400 steps forward, while -200 springs back.
    const float delta = ContentX() - _lastAnchoredPosition;
    if (_switchSegmentRightValue < delta && delta < _switchSegmentLeftValue) {
        MoveToSegment();
        _lastAnchoredPosition = ContentX();
    } else if (delta < -_switchSegmentLeftValue) {
        SwitchSegment(+1);
    } else if (delta > _switchSegmentRightValue) {
        SwitchSegment(-1);
    }
}

void ScrollSnapLogic::MoveToSegment() {
    auto* content = _contentRect.Get();
    const float target = SegmentPosition(_segmentIndex);
    const float remaining = std::abs(content->AnchoredPosition().x - target);
    if (remaining < MIN_MOVE_VALUE)
        return;
    // At a share of 0.1, 1100 units left shrink to 990, then 891; the steps keep getting shorter,
    // so a tween covers the last 10.
    if (remaining > FINAL_MOVE_VALUE) {
        const glm::vec2 from = content->AnchoredPosition(), to{target, _defaultYPosition};
        content->SetAnchoredPosition(from + (to - from) * std::clamp(_snapLerpTime, 0.0f, 1.0f));
        return;
    }
    if (_finalMoveTween.IsActive())
        return;
    Engine::Ref<Engine::RectTransform> rect = _contentRect;
    _finalMoveTween =
        Engine::Tween::To<glm::vec2>(
            rect, [rect] { return rect->AnchoredPosition(); }, [rect](glm::vec2 v) { rect->SetAnchoredPosition(v); },
            glm::vec2{target, _defaultYPosition}, _snapTweenTime * Engine::Time::FixedDeltaTime)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { _finalMoveTween = {}; });
}

void ScrollSnapLogic::SwitchSegment(int step) {
    _segmentIndex = std::clamp(_segmentIndex + step, 0, MAX_SEGMENT_INDEX);
    // Measuring from here on makes one swipe count once. At either end the index stays put and the
    // content is pulled back.
    _lastAnchoredPosition = ContentX();
    UpdateArrows();
    OnSegmentChanged(_segmentIndex);
}

void ScrollSnapLogic::UpdateArrows() {
    if (auto* left = _leftArrow.Get())
        left->SetInteractable(_segmentIndex != 0);
    if (auto* right = _rightArrow.Get())
        right->SetInteractable(_segmentIndex != MAX_SEGMENT_INDEX);
}

} // namespace Quillmoor

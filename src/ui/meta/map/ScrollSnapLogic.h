#pragma once
// The map's day scrolls sideways and settles on one part of the day at a time. A swipe of far enough moves to the
// neighbouring part, a shorter one springs back; the arrows step one part. The map's data gives the step as a
// negative offset, since the content moves left as the day goes on.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/progress/PlayerProgress.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Quillmoor {

class ScrollSnapLogic {
public:
    static constexpr int MAX_SEGMENT_INDEX = 3;
    static constexpr float MIN_MOVE_VALUE = 5;    // interface units: closer than this counts as there
    static constexpr float FINAL_MOVE_VALUE = 10; // interface units: closer than this ends with a short tween

    static void Describe(Engine::Fields<ScrollSnapLogic>& fields) {
        fields("_scrollView", &ScrollSnapLogic::_scrollView);
        fields("_leftArrow", &ScrollSnapLogic::_leftArrow);
        fields("_rightArrow", &ScrollSnapLogic::_rightArrow);
        fields("_snapTweenTime", &ScrollSnapLogic::_snapTweenTime);
        fields("_snapLerpTime", &ScrollSnapLogic::_snapLerpTime);
        fields("_snapSegmentValue", &ScrollSnapLogic::_snapSegmentValue);
        fields("_switchSegmentLeftValue", &ScrollSnapLogic::_switchSegmentLeftValue);
        fields("_switchSegmentRightValue", &ScrollSnapLogic::_switchSegmentRightValue);
    }

    /// The part of the day to open on follows the number of levels won.
    void Init(const LevelProgression& levels);
    /// One physics step: nothing while the finger or mouse button is down.
    void Tick();
    void Unsubscribe();

    /// One part back (-1) or forward (+1), kept within the day.
    void SwitchSegment(int step);
    int SegmentIndex() const { return _segmentIndex; }
    /// The content's x where a part of the day stands in view.
    float SegmentPosition(int segment) const { return _defaultXPosition + _snapSegmentValue * float(segment); }
    float SnapSegmentValue() const { return _snapSegmentValue; }

    Engine::Event<int> OnSegmentChanged;

private:
    void MoveToSegment();
    void UpdateArrows();
    void Back() { SwitchSegment(-1); }
    void Forward() { SwitchSegment(+1); }
    float ContentX() const;

    Engine::Ref<Engine::ScrollRect> _scrollView;
    Engine::Ref<Engine::Button> _leftArrow, _rightArrow;
    float _snapTweenTime = 0.1f;    // a factor of the step's time
    float _snapLerpTime = 0.1f;     // share of the way left covered each step
    float _snapSegmentValue = 1500; // interface units from one part of the day to the next
    float _switchSegmentLeftValue = 300;
    float _switchSegmentRightValue = -300;

    Engine::Ref<Engine::RectTransform> _contentRect;
    Engine::Tween _finalMoveTween;
    float _defaultYPosition = 0, _defaultXPosition = 0;
    float _lastAnchoredPosition = 0;
    int _segmentIndex = 0;
};

} // namespace Quillmoor

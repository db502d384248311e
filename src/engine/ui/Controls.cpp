/*
 * Turns pointer events into the state, look and value of buttons, toggles, sliders and scrollbars.
 * Selectable keeps hover and press flags and works the look out afresh after each change; the
 * other controls build on it. A toggle settles with its group before it reports a change. Sliders
 * and scrollbars turn a screen point into a value along one axis, and the value into anchors of
 * the fill or handle, which are moved before listeners are told.
 */
#include "engine/ui/Controls.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Selectable::Awake() {
    if (!_targetGraphic.WasSet())
        _targetGraphic = Ref<Graphic>(Owner().GetComponent<Graphic>());
    ApplyLook();
}

void Selectable::OnDisable() {
    // Cleared here so that a control disabled under the pointer does not come back highlighted or
    // pressed.
    _hovered = _pressed = false;
    ApplyLook();
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    // The hover flag is kept, so a control enabled again under the pointer shows as highlighted at
    // once.
    if (!value)
        _pressed = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return _interactable && GroupState::Of(Owner()).interactable;
}

SelectionState Selectable::State() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    // Pressed goes before hovered: a held control looks pressed even after the pointer has left
    // it, since leaving clears the hover flag alone.
    if (_pressed)
        return SelectionState::Pressed;
    if (_hovered)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::SetColors(glm::vec4 normal, glm::vec4 highlighted, glm::vec4 pressed, glm::vec4 disabled) {
    _normalColor = normal;
    _highlightedColor = highlighted;
    _pressedColor = pressed;
    _disabledColor = disabled;
    ApplyLook();
}

void Selectable::SetSprites(std::shared_ptr<Sprite> highlighted, std::shared_ptr<Sprite> pressed,
                            std::shared_ptr<Sprite> disabled) {
    _highlightedSprite = std::move(highlighted);
    _pressedSprite = std::move(pressed);
    _disabledSprite = std::move(disabled);
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* target = _targetGraphic.Get();
    if (!target)
        return;
    const SelectionState state = State();
    if (_transition == SelectionTransition::ColorTint) {
        // The state is the index, so the order here has to follow the values of SelectionState;
        // the same goes for the sprites below.
        const glm::vec4 colors[4] = {_normalColor, _highlightedColor, _pressedColor, _disabledColor};
        target->SetTint(colors[int(state)]);
    } else if (_transition == SelectionTransition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(target);
        if (!image)
            return;
        const auto& current = image->GetSprite();
        if (current != _highlightedSprite && current != _pressedSprite && current != _disabledSprite)
            _normalSprite = current; // the game changed the picture: that is the new normal look
        const std::shared_ptr<Sprite>* swaps[4] = {&_normalSprite, &_highlightedSprite, &_pressedSprite,
                                                   &_disabledSprite};
        // A state without a sprite of its own falls back to the normal one.
        const auto& wanted = *swaps[int(state)] ? *swaps[int(state)] : _normalSprite;
        if (current != wanted)
            image->SetSprite(wanted);
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyLook();
}
void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyLook();
}
void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button == MouseButton::Left)
        _pressed = true;
    ApplyLook();
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button == MouseButton::Left)
        _pressed = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData& data) {
    // The checks stand here and not in Click, so code that calls Click directly is not held back
    // by a disabled button.
    if (data.button != MouseButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Click();
}

void Button::Click() {
    OnClick();
    const auto bindings = _onClick; // a call may change the list
    for (const ClickBinding& binding : bindings) {
        // Each call has its own try, so one that fails does not keep the rest from running. A
        // binding whose target is gone returns false and is passed over. OnClick runs outside this
        // guard.
        try {
            binding.Invoke();
        } catch (const std::exception& e) {
            Log::Error("{}: the click's call {}.{} failed: {}", DebugName(), binding.component, binding.action,
                       e.what());
        }
    }
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) {
        group->Add(this);
        // Silent, as this is set-up and not a choice of the player: if two toggles of a group
        // start on, the one enabled later stays on and the other goes off without a callback.
        if (_isOn)
            group->TurnedOn(this, false);
    }
    ShowState();
}

void Toggle::OnDestroy() {
    // Leaving happens here and not on disable, so a disabled toggle stays a member and is still
    // turned off when another goes on.
    if (ToggleGroup* group = _group.Get())
        group->Remove(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get())
        old->Remove(this);
    _group = Ref<ToggleGroup>(group);
    if (group) {
        group->Add(this);
        if (_isOn)
            group->TurnedOn(this, false);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on)
        return;
    ToggleGroup* group = _group.Get();
    const bool grouped = group && group->IsActiveAndEnabled();
    // Set before the group is asked, so that AnyTogglesOn no longer counts this toggle when it is
    // going off, and handlers of the others see it already on when it is going on.
    _isOn = on;
    if (grouped) {
        if (on) {
            // The others report false before this toggle reports true below.
            group->TurnedOn(this, notify);
        } else if (!group->AllowSwitchOff() && !group->AnyTogglesOn()) {
            _isOn = true; // the last one on stays on
            return;
        }
    }
    ShowState();
    if (notify)
        OnValueChanged(_isOn);
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get())
        graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

void ToggleGroup::Add(Toggle* toggle) {
    // A toggle adds itself each time it is enabled, so repeats have to be ignored.
    for (const auto& t : _toggles)
        if (t.Get() == toggle)
            return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return t.IsNone() || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    // A toggle that is on but inactive does not count. With A on and inactive, B is the last one
    // on and cannot be switched off unless the group allows it.
    for (const auto& t : _toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn() && toggle->IsActiveAndEnabled())
            return toggle;
    return nullptr;
}

void ToggleGroup::TurnedOn(Toggle* toggle, bool notify) {
    auto list = _toggles; // handlers may change the group
    for (const auto& t : list) {
        Toggle* other = t.Get();
        if (!other || other == toggle || !other->_isOn)
            continue;
        other->_isOn = false;
        other->ShowState();
        if (notify)
            other->OnValueChanged(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto list = _toggles;
    for (const auto& t : list) {
        Toggle* toggle = t.Get();
        if (!toggle || !toggle->_isOn)
            continue;
        // Written directly, since Set would refuse to turn the last one off in a group that does
        // not allow it.
        toggle->_isOn = false;
        toggle->ShowState();
        if (notify)
            toggle->OnValueChanged(false);
    }
}

namespace {
// Gives the index into a glm vector: 0 for x, 1 for y.
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
} // namespace

void Slider::Awake() {
    Selectable::Awake();
    _value = Clamp(_value);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // std::clamp needs its limits in order, and a range may run downwards, such as 10 to 0.
    // NormalizedValue copes with that too: there 7 gives (7 - 10) / (0 - 10) = 0.3.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
    // Needed even when the value stays and Set returns early: 5 in 0 to 10 stands at 0.5, but in 0
    // to 20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (_maxValue == _minValue)
        return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value);
    // Compared after clamping and rounding, so dragging a whole-number slider from 2 to 2.3
    // changes nothing and calls nobody.
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged(_value);
}

void Slider::UpdateVisuals() {
    const int a = AxisOf(_direction);
    // t is a place along the axis, not the value: a right-to-left slider at 0.25 has t = 0.75, its
    // fill spans 0.75 to 1 and its handle sits at 0.75. Anchors on the other axis are left alone.
    const float t = Reversed(_direction) ? 1 - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        lo[a] = Reversed(_direction) ? t : 0;
        hi[a] = Reversed(_direction) ? 1 : t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[a] = hi[a] = t;
        handle->SetAnchors(lo, hi);
    }
}

// The handle's parent comes first because the handle's anchors are fractions of it, so a point
// measured there lands the handle under the pointer. The fill's parent and then the slider's own
// rectangle stand in; the result can be null.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* handle = _handleRect.Get())
        if (RectTransform* area = handle->ParentRect())
            return area;
    if (RectTransform* fill = _fillRect.Get())
        if (RectTransform* area = fill->ParentRect())
            return area;
    return Owner().GetComponent<RectTransform>();
}

void Slider::UpdateDrag(glm::vec2 screen) {
    RectTransform* area = ClickRect();
    if (!area)
        return;
    const int a = AxisOf(_direction);
    const UiRect rect = area->LocalRect();
    if (rect.size[a] <= 0)
        return;
    const glm::vec2 local = area->ScreenToLocal(screen) - _grabOffset;
    // In a rectangle from -100 with a length of 200, a local 50 gives 0.75, or 0.25 after the turn
    // for a reversed slider.
    float t = (local[a] - rect.min[a]) / rect.size[a];
    SetNormalizedValue(Reversed(_direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != MouseButton::Left || !IsInteractable())
        return;
    _grabOffset = {0, 0};
    RectTransform* handle = _handleRect.Get();
    RectTransform* area = ClickRect();
    if (handle && area && handle->ContainsScreenPoint(data.position)) {
        // Taken by the handle: keep the point where it was taken under the pointer.
        const glm::vec2 centre = area->ScreenToLocal(handle->ScreenRect().Center());
        // The value does not move on this press. With the centre at 40 and a press at 45 the
        // offset is 5, so a drag to 65 puts the handle at 60.
        _grabOffset = area->ScreenToLocal(data.position) - centre;
        return;
    }
    UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsInteractable())
        return;
    UpdateDrag(data.position);
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Five steps leave four gaps: 0.3 * 4 rounds to 1, which gives 0.25. One step or fewer means a
    // smooth bar, and one would divide by zero.
    if (_steps > 1)
        value = std::round(value * float(_steps - 1)) / float(_steps - 1);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged(_value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (!handle)
        return;
    const int a = AxisOf(_direction);
    // The handle travels over what its size leaves free: size 0.2 at value 0.5 starts at 0.4 and
    // ends at 0.6. Reversed, a value of 0.25 starts at 1 - 0.2 - 0.2 = 0.6.
    float start = _value * (1 - _size);
    if (Reversed(_direction))
        start = 1 - start - _size;
    glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[a] = start;
    hi[a] = start + _size;
    handle->SetAnchors(lo, hi);
}

void Scrollbar::DragTo(glm::vec2 screen) {
    RectTransform* handle = _handleRect.Get();
    RectTransform* area = handle ? handle->ParentRect() : nullptr;
    if (!area)
        return;
    const int a = AxisOf(_direction);
    const UiRect rect = area->LocalRect();
    const float travel = rect.size[a] * (1 - _size);
    // A handle as long as its track has nowhere to go, and the division below would be by zero.
    if (travel <= 0)
        return;
    const glm::vec2 local = area->ScreenToLocal(screen) - _grabOffset;
    // Undoes UpdateVisuals, with the pointer standing for the handle's centre, hence the half
    // length taken off: on a track from 0 to 100 with size 0.2 the travel is 80, and a point at 50
    // gives (50 - 10) / 80 = 0.5.
    float t = (local[a] - rect.min[a] - rect.size[a] * _size * 0.5f) / travel;
    SetValue(Reversed(_direction) ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != MouseButton::Left || !IsInteractable())
        return;
    _dragged = true;
    // Reset first, so that a press on the track is not shifted by the offset of an earlier grab.
    _grabOffset = {0, 0};
    RectTransform* handle = _handleRect.Get();
    RectTransform* area = handle ? handle->ParentRect() : nullptr;
    if (handle && area && handle->ContainsScreenPoint(data.position)) {
        _grabOffset = area->ScreenToLocal(data.position) - area->ScreenToLocal(handle->ScreenRect().Center());
        return;
    }
    DragTo(data.position); // a press on the track brings the handle there
}

void Scrollbar::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    _dragged = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {
    _dragged = true;
}

void Scrollbar::OnDrag(PointerEventData& data) {
    // Asked again on each move, so a bar disabled in the middle of a drag stops following the
    // pointer.
    if (data.button != MouseButton::Left || !IsInteractable())
        return;
    DragTo(data.position);
}

} // namespace Engine

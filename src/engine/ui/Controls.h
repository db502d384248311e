/*
 * Declares scene components that take pointer calls through handler interfaces, which EventSystem
 * looks for on the objects under the pointer. Selectable keeps the hover and press flags and
 * refreshes the look in LateUpdate; the other controls derive from it and add a click or a value.
 * The paired setters of a value control share one private Set, whose notify flag separates a
 * change that is reported from a silent one. Describe ties stored fields to their names in data,
 * and a derived control takes in Selectable's fields first.
 */
#pragma once
// The controls the player presses: the shared look of a control (normal, hover, pressed and disabled, by a
// colour tint or by swapping sprites), buttons, toggles and their groups, sliders and scrollbars. A control
// reacts only while it is interactable and every canvas group above it allows it.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ClickBinding.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

#include <memory>
#include <vector>

namespace Engine {

enum class SelectionTransition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// A derived control that overrides LateUpdate has to call this one or ApplyLook, or its look stops
// following its state. Overrides of the pointer methods replace the ones here in the same way, so
// the hover and press flags depend on the base versions being called.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Fields<Selectable>& fields) {
        fields("interactable", &Selectable::_interactable);
        fields("transition", &Selectable::_transition);
        fields("targetGraphic", &Selectable::_targetGraphic);
        fields("normalColor", &Selectable::_normalColor);
        fields("highlightedColor", &Selectable::_highlightedColor);
        fields("pressedColor", &Selectable::_pressedColor);
        fields("disabledColor", &Selectable::_disabledColor);
        fields("highlightedSprite", &Selectable::_highlightedSprite);
        fields("pressedSprite", &Selectable::_pressedSprite);
        fields("disabledSprite", &Selectable::_disabledSprite);
    }

    // Reads only this control's own switch. It can be true while IsInteractable is false, when a
    // canvas group above blocks the control, so code that decides whether to react asks
    // IsInteractable, as Dropdown does.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// Its own switch and every canvas group above it.
    bool IsInteractable() const;
    SelectionState State() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = Ref<Graphic>(graphic); }
    SelectionTransition Transition() const { return _transition; }
    // Only stores the choice, like SetTargetGraphic; the graphic takes it up when ApplyLook next
    // runs in LateUpdate.
    void SetTransition(SelectionTransition transition) { _transition = transition; }
    void SetColors(glm::vec4 normal, glm::vec4 highlighted, glm::vec4 pressed, glm::vec4 disabled);
    void SetSprites(std::shared_ptr<Sprite> highlighted, std::shared_ptr<Sprite> pressed,
                    std::shared_ptr<Sprite> disabled);
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    // EventSystem sends enter and exit to the object under the pointer and to its parents, so a
    // control counts as hovered while the pointer is over one of its children, such as a label.
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    // Can arrive while the finger is still down: when a press turns into a drag of another object,
    // EventSystem sends the up early, so that a button inside a scrolled list lets go.
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyLook(); }
    void ApplyLook();

private:
    bool _interactable = true;
    SelectionTransition _transition = SelectionTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    glm::vec4 _normalColor{1};
    glm::vec4 _highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 _pressedColor{0.78f, 0.78f, 0.78f, 1};
    // The same grey as the pressed colour, but with half the alpha, which is what tells the two
    // apart.
    glm::vec4 _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<Sprite> _highlightedSprite, _pressedSprite, _disabledSprite;
    std::shared_ptr<Sprite> _normalSprite; // what the image showed before a swap
    bool _hovered = false;
    bool _pressed = false;
};

// The press look comes from Selectable's down and up handlers, while the click is a separate call.
// EventSystem sends it only if the release finds the same object that took the press, so sliding
// off before letting go gives an up without a click.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields) {
        fields.Base<Selectable>();
        fields("onClick", &Button::_onClick);
    }

    /// Raised on a click: down and up on this button while it is interactable. The calls bound in data follow.
    Event<> OnClick;
    const std::vector<ClickBinding>& Bindings() const { return _onClick; }
    // Replaces the whole bound list; listeners added to OnClick in code are not touched.
    void SetBindings(std::vector<ClickBinding> bindings) { _onClick = std::move(bindings); }

    void OnPointerClick(PointerEventData& data) override;
    /// What a click does, without the pointer: the event, then each bound call in order.
    void Click();

private:
    std::vector<ClickBinding> _onClick;
};

// Toggle and ToggleGroup refer to each other, so one of them has to be declared before it is
// defined.
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields) {
        fields.Base<Selectable>();
        fields("isOn", &Toggle::_isOn);
        fields("graphic", &Toggle::_graphic);
        fields("group", &Toggle::_group);
    }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // For setting a starting state without running listeners. Dropdown marks the chosen item this
    // way while it builds its list.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    /// Shown while the toggle is on (a check mark).
    void SetGraphic(Graphic* graphic) { _graphic = Ref<Graphic>(graphic), ShowState(); }

    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The group may call the private Set and ShowState; ToggleGroup returns the favour, so Add,
    // Remove and TurnedOn stay hidden from other code.
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

/// At most one of its toggles is on; with switch-off not allowed, exactly one stays on.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields) { fields("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    void TurnedOn(Toggle* toggle, bool notify);

    bool _allowSwitchOff = false;
    // Held as Ref and not as raw pointers, because a toggle can be destroyed apart from its group;
    // Get() then gives null for that entry.
    std::vector<Ref<Toggle>> _toggles;
};

// Shared by Slider and Scrollbar, so a new direction has to be handled in both.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields) {
        fields.Base<Selectable>();
        fields("fillRect", &Slider::_fillRect);
        fields("handleRect", &Slider::_handleRect);
        fields("direction", &Slider::_direction);
        fields("minValue", &Slider::_minValue);
        fields("maxValue", &Slider::_maxValue);
        fields("wholeNumbers", &Slider::_wholeNumbers);
        fields("value", &Slider::_value);
    }

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    // The comma stores the rect first and then updates the visuals, so the new rect shows the
    // present value at once. SetHandleRect and SetDirection follow the same order.
    void SetFillRect(RectTransform* rect) { _fillRect = Ref<RectTransform>(rect), UpdateVisuals(); }
    void SetHandleRect(RectTransform* rect) { _handleRect = Ref<RectTransform>(rect), UpdateVisuals(); }
    void SetDirection(SliderDirection direction) { _direction = direction, UpdateVisuals(); }

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    // EventSystem switches the threshold on at each press and then makes this call. With it off,
    // the drag begins on the next pass in which the pointer is still held, so small movements of
    // the handle are not lost.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(glm::vec2 screen);
    RectTransform* ClickRect() const;

    Ref<RectTransform> _fillRect, _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0, _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    glm::vec2 _grabOffset{0}; // where on the handle it was taken, so that it does not jump
};

// During one press EventSystem calls OnPointerDown, then OnInitializePotentialDrag; on later
// passes OnBeginDrag once and OnDrag whenever the pointer moved; and OnPointerUp at the release.
// Unlike Slider, this control also takes the begin call.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    static void Describe(Fields<Scrollbar>& fields) {
        fields.Base<Selectable>();
        fields("handleRect", &Scrollbar::_handleRect);
        fields("direction", &Scrollbar::_direction);
        fields("value", &Scrollbar::_value);
        fields("size", &Scrollbar::_size);
        // The name in data differs from the member, so renaming _steps is harmless while changing
        // this string would lose the stored setting.
        fields("numberOfSteps", &Scrollbar::_steps);
    }

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The handle's share of the track, 0..1.
    float Size() const { return _size; }
    void SetSize(float size);
    void SetHandleRect(RectTransform* rect) { _handleRect = Ref<RectTransform>(rect), UpdateVisuals(); }
    void SetDirection(SliderDirection direction) { _direction = direction, UpdateVisuals(); }
    // Stores the count alone: unlike SetDirection, it leaves the handle as it is drawn at the
    // moment of the call.
    void SetNumberOfSteps(int steps) { _steps = steps; }
    bool IsDragged() const { return _dragged; }

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void DragTo(glm::vec2 screen);

    Ref<RectTransform> _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _value = 0;
    // A share and not a length: on a track of 500 units, 0.2 gives a handle of 100.
    float _size = 0.2f;
    int _steps = 0;
    glm::vec2 _grabOffset{0};
    bool _dragged = false;
};

} // namespace Engine

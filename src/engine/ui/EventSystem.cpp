/*
 * Turns raw input into calls on scene components in two stages. HandleInput and the pointer
 * setters only record positions, held states, text, keys and wheel movement; Process then works
 * through them, comparing each pointer's held state with that of the last pass to find presses and
 * releases. Pointers come first, so the wheel goes to what the mouse is over now and typed text
 * goes to the control that a press in the same pass has focused. Handlers may destroy objects,
 * which is why targets are kept as Ref between calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {

void EventSystem::SetPointer(int64_t id, glm::vec2 position, bool pressed, MouseButton button) {
    PointerState& state = _pointers[id];
    // A new pointer starts with both positions equal. Otherwise a finger landing at (300, 200)
    // would report that whole distance from the origin as its first movement.
    if (!state.seen) {
        state.seen = true;
        state.data.pointerId = id;
        state.position = position;
        state.data.position = position;
    }
    state.position = position;
    state.pressed = pressed;
    // Brings back an id that was removed but comes into use again before Process has dropped it.
    state.removed = false;
    state.data.button = button;
}

// Only marks the pointer. Process erases it after one more pass, in which a held pointer still
// gets its release, click and end of drag.
void EventSystem::RemovePointer(int64_t id) {
    auto it = _pointers.find(id);
    if (it == _pointers.end())
        return;
    it->second.pressed = false;
    it->second.removed = true;
}

void EventSystem::HandleInput(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::MouseMove:
        // A move says nothing about buttons, so the held state is passed on unchanged.
        SetPointer(MousePointer, e.position, IsPointerPressed(MousePointer));
        break;
    case InputEvent::Type::MouseDown:
        if (e.button == MouseButton::Left)
            SetPointer(MousePointer, e.position, true);
        break;
    case InputEvent::Type::MouseUp:
        if (e.button == MouseButton::Left)
            SetPointer(MousePointer, e.position, false);
        break;
    case InputEvent::Type::Wheel:
        AddScroll(e.delta);
        break;
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
        SetPointer(e.fingerId, e.position, true);
        break;
    case InputEvent::Type::TouchUp:
        SetPointer(e.fingerId, e.position, false);
        // Has to follow SetPointer, which clears the removed mark.
        RemovePointer(e.fingerId);
        break;
    case InputEvent::Type::Text:
        AddText(e.text);
        break;
    case InputEvent::Type::KeyDown:
        AddKey(e.key);
        break;
    case InputEvent::Type::FocusLost:
        // Lets go of every pointer but keeps it known, so the next Process sends the releases and
        // nothing stays pressed.
        for (auto& [id, state] : _pointers)
            state.pressed = false;
        break;
    default:
        break;
    }
}

// Answers from the last Process pass and does no raycast of its own, so a position set since then
// does not count yet.
bool EventSystem::IsPointerOverUi(int64_t id) const {
    auto it = _pointers.find(id);
    return it != _pointers.end() && !it->second.removed && it->second.data.pointerEnter;
}

bool EventSystem::AnyPointerOverUi() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const auto& p) { return !p.second.removed && p.second.data.pointerEnter; });
}

bool EventSystem::IsPointerPressed(int64_t id) const {
    auto it = _pointers.find(id);
    return it != _pointers.end() && it->second.pressed;
}

// True for any held pointer, a finger as well as the mouse.
bool EventSystem::PrimaryPointerHeld() const {
    for (const auto& [id, state] : _pointers)
        if (state.pressed)
            return true;
    return false;
}

// Null for an unknown id. The result points into the stored entry and is gone once Process erases
// that pointer.
const PointerEventData* EventSystem::Pointer(int64_t id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

Component* EventSystem::Focused() const {
    return _focus.Get();
}

void EventSystem::SetFocus(Component* handler) {
    Component* old = _focus.Get();
    if (old == handler)
        return;
    // Stored before the calls, so a handler that asks Focused() already gets the new one. The old
    // control hears of its loss before the new one hears of its gain; null just clears the focus.
    _focus = Ref<Component>(handler);
    if (auto* h = dynamic_cast<IFocusHandler*>(old))
        h->OnFocusLost();
    if (auto* h = dynamic_cast<IFocusHandler*>(handler))
        h->OnFocus();
}

void EventSystem::Process() {
    for (auto& [id, state] : _pointers)
        ProcessPointer(state);
    // A separate loop after all pointers are processed, so that erasing does not disturb the walk
    // above and removed pointers get their last pass.
    for (auto it = _pointers.begin(); it != _pointers.end();)
        it = it->second.removed ? _pointers.erase(it) : std::next(it);

    // The wheel goes to whatever the mouse is over.
    if (_scroll != glm::vec2(0)) {
        if (auto it = _pointers.find(MousePointer); it != _pointers.end()) {
            PointerEventData& data = it->second.data;
            data.scrollDelta = _scroll;
            Send<IScrollHandler>(data.pointerEnter.Get(), [&](IScrollHandler& h) { h.OnScroll(data); });
            // The same data object serves later calls, which must not carry an old wheel movement.
            data.scrollDelta = {0, 0};
        }
        _scroll = {0, 0};
    }

    Component* focus = _focus.Get();
    if (focus && !focus->IsActiveAndEnabled()) {
        SetFocus(nullptr);
        focus = nullptr;
    }
    if (auto* handler = dynamic_cast<IFocusHandler*>(focus)) {
        // Any text or key call may destroy the focused component, so the reference is tested
        // before each one. All text goes out before all keys, whatever order they arrived in.
        Ref<Component> keep(focus);
        for (const auto& text : _text)
            if (keep)
                handler->OnTextInput(text);
        for (Key key : _keys)
            if (keep)
                handler->OnKey(key);
    }
    // Emptied even without a focused control, or old typing would land in the next one to get the
    // focus.
    _text.clear();
    _keys.clear();
}

// Moves the hover from one object to another without disturbing the parents they share. If C lies
// in B, B in A, and the pointer goes from C to D in A, then C and B get exits, D gets an enter and
// A gets nothing.
void EventSystem::UpdateHover(PointerState& state, SceneObject* target) {
    PointerEventData& data = state.data;
    SceneObject* old = data.pointerEnter.Get();
    if (old == target)
        return;
    // Leave the objects that are not above the new one, enter those that were not above the old one.
    std::vector<Ref<SceneObject>> leaving, entering;
    for (SceneObject* o = old; o; o = o->Parent())
        if (!target || !(target == o || target->IsChildOf(o)))
            leaving.emplace_back(o);
    for (SceneObject* o = target; o; o = o->Parent())
        if (!old || !(old == o || old->IsChildOf(o)))
            entering.emplace_back(o);
    // Set before any handler runs, so the handlers already see the new target. Exits go even to
    // disabled components, so that they can drop their hover state; enters go only to active and
    // enabled ones.
    data.pointerEnter = Ref<SceneObject>(target);
    for (auto& o : leaving)
        if (SceneObject* object = o.Get())
            for (size_t i = 0; i < object->ComponentCount(); ++i)
                if (auto* h = dynamic_cast<IPointerExitHandler*>(object->ComponentAt(i)))
                    h->OnPointerExit(data);
    for (auto& o : entering)
        if (SceneObject* object = o.Get(); object && object->ActiveInHierarchy())
            for (size_t i = 0; i < object->ComponentCount(); ++i)
                if (auto* c = object->ComponentAt(i); c->IsActiveAndEnabled())
                    if (auto* h = dynamic_cast<IPointerEnterHandler*>(c))
                        h->OnPointerEnter(data);
}

void EventSystem::ProcessPointer(PointerState& state) {
    PointerEventData& data = state.data;
    data.delta = state.position - data.position;
    data.position = state.position;
    const bool isMouse = data.pointerId == MousePointer;

    // A removed pointer that was not held has nothing left to deliver, so it gets no target. One
    // that was held still needs the object under it for its click or drop.
    SceneObject* hit = state.removed && !state.wasPressed ? nullptr : _ui.Raycast(state.position);
    const bool pressedNow = state.pressed && !state.wasPressed;
    const bool releasedNow = !state.pressed && state.wasPressed;

    // A finger is over things only while it touches; the mouse always is.
    if (isMouse || state.pressed || releasedNow)
        UpdateHover(state, hit);

    if (pressedNow) {
        data.pressPosition = state.position;
        data.delta = {0, 0};
        data.eligibleForClick = true;
        data.dragging = false;
        // Must be set before OnInitializePotentialDrag below, where a slider or scrollbar turns it
        // off.
        data.useDragThreshold = true;
        data.rawPointerPress = Ref<SceneObject>(hit);

        SceneObject* pressed = Send<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that takes clicks but not presses still has to be remembered, or the release
        // could not match it.
        if (!pressed)
            pressed = FindHandler<IPointerClickHandler>(hit);
        data.pointerPress = Ref<SceneObject>(pressed);

        SceneObject* focus = FindHandler<IFocusHandler>(hit);
        Component* focusHandler = nullptr;
        if (focus)
            for (size_t i = 0; i < focus->ComponentCount() && !focusHandler; ++i)
                if (dynamic_cast<IFocusHandler*>(focus->ComponentAt(i)))
                    focusHandler = focus->ComponentAt(i);
        // With no focus handler under the press this passes null, so pressing elsewhere takes the
        // focus away.
        SetFocus(focusHandler);

        SceneObject* drag = FindHandler<IDragHandler>(hit);
        data.pointerDrag = Ref<SceneObject>(drag);
        if (drag)
            Send<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    if (state.pressed && !pressedNow && data.pointerDrag) {
        // Measures the distance from the press point, not the step since the last pass: two steps
        // of 3 in one direction count as 6, so a slow drag starts too.
        if (!data.dragging &&
            (!data.useDragThreshold || glm::length(state.position - data.pressPosition) >= DragThreshold)) {
            data.dragging = true;
            Send<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // The press turns into a drag of something else (a list scrolled by a button): the button lets go.
            if (data.pointerPress && data.pointerPress != data.pointerDrag) {
                Send<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
        }
        // Tests pointerDrag again because OnBeginDrag may have destroyed the object. A drag that
        // has just begun gets its first OnDrag in this same pass if the pointer moved.
        if (data.dragging && data.delta != glm::vec2(0) && data.pointerDrag)
            Send<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }

    if (releasedNow) {
        SceneObject* pressed = data.pointerPress.Get();
        if (pressed)
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
        // A click needs the release to find the object that took the press: pressed on one button
        // and released over another, the first gets its up and neither gets a click.
        if (pressed && clickTarget == pressed && data.eligibleForClick)
            Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        // The object under the pointer hears of the drop before the dragged one hears of the end,
        // while dragging and pointerDrag are still set.
        if (data.dragging && data.pointerDrag)
            Send<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
        if (data.dragging && data.pointerDrag)
            Send<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.dragging = false;
        if (!isMouse)
            UpdateHover(state, nullptr);
    }
    // Has to come last, since the press and release tests above compare against the state of the
    // previous pass.
    state.wasPressed = state.pressed;
}

} // namespace Engine

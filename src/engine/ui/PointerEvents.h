#pragma once
// What interface components implement to hear the pointer: each interface is one kind of event. The event
// system finds, from the object under the pointer upwards, the first object with a component that implements
// it, and calls every enabled component of that object that does.

#include "engine/core/Object.h"
#include "engine/input/InputEvents.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Engine {

class SceneObject;

struct PointerEventData {
    int64_t pointerId = 0;
    MouseButton button = MouseButton::Left;
    glm::vec2 position{0};      // screen pixels
    glm::vec2 delta{0};         // since the last frame
    glm::vec2 pressPosition{0}; // where it went down
    glm::vec2 scrollDelta{0};
    Ref<SceneObject> pointerEnter;    // the object under the pointer
    Ref<SceneObject> pointerPress;    // the object that took the press
    Ref<SceneObject> pointerDrag;     // the object being dragged
    Ref<SceneObject> rawPointerPress; // what was hit at the press, handler or not
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
/// Text fields: they take the keyboard while they hold the focus.
struct IFocusHandler {
    virtual ~IFocusHandler() = default;
    virtual void OnFocus() = 0;
    virtual void OnFocusLost() = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

} // namespace Engine

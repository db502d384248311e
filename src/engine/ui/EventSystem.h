#pragma once
// Turns pointer input into interface events. The input module tells it, each frame, where each pointer is and
// whether it is pressed (the mouse, or each finger); it finds the top-most raycast target under each pointer and
// sends enter and exit, down, up and click (down and up on the same control), drags past a small threshold
// (begin, drag with the pointer's delta, drop on what lies under the pointer, end) and scrolling. Keys and typed
// text go to the text field that holds the focus.

#include "engine/input/InputEvents.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Component;
class UiSystem;

class EventSystem {
public:
    static constexpr int64_t MousePointer = -1;
    static constexpr float DragThreshold = 10; // screen pixels before a press becomes a drag

    explicit EventSystem(UiSystem& ui) : _ui(ui) {}

    /// The state of one pointer this frame. A pointer that is not reported again stays where it was.
    void SetPointer(int64_t id, glm::vec2 position, bool pressed, MouseButton button = MouseButton::Left);
    /// A finger that left the screen: it is released (if still down) and leaves whatever it was over.
    void RemovePointer(int64_t id);
    void AddScroll(glm::vec2 delta) { _scroll += delta; }
    void AddText(std::string utf8) { _text.push_back(std::move(utf8)); }
    void AddKey(Key key) { _keys.push_back(key); }
    /// Feeds one raw event (mouse, touch, wheel, text, keys).
    void HandleInput(const InputEvent& event);

    /// Sends this frame's events. The interface calls it in the input phase.
    void Process();

    bool IsPointerOverUi(int64_t id = MousePointer) const;
    bool AnyPointerOverUi() const;
    bool IsPointerPressed(int64_t id) const;
    /// The mouse button or the first finger is held.
    bool PrimaryPointerHeld() const;
    const PointerEventData* Pointer(int64_t id) const;

    Component* Focused() const;
    void SetFocus(Component* handler);

    /// The first object from start upwards with an enabled component implementing H.
    template <class H>
    static SceneObject* FindHandler(SceneObject* start);
    /// Calls f on every enabled H of the handler object found from start; returns that object.
    template <class H, class F>
    static SceneObject* Send(SceneObject* start, F&& f);

private:
    struct PointerState {
        PointerEventData data;
        glm::vec2 position{0};
        bool pressed = false;
        bool wasPressed = false;
        bool removed = false;
        bool seen = false;
    };
    void ProcessPointer(PointerState& state);
    void UpdateHover(PointerState& state, SceneObject* target);

    UiSystem& _ui;
    std::map<int64_t, PointerState> _pointers;
    glm::vec2 _scroll{0};
    std::vector<std::string> _text;
    std::vector<Key> _keys;
    Ref<Component> _focus;
};

} // namespace Engine

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <exception>

namespace Engine {

template <class H>
SceneObject* EventSystem::FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy())
            continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c))
                return o;
        }
    }
    return nullptr;
}

template <class H, class F>
SceneObject* EventSystem::Send(SceneObject* start, F&& f) {
    SceneObject* target = FindHandler<H>(start);
    if (!target)
        return nullptr;
    Ref<SceneObject> keep(target);
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c))
            handlers.emplace_back(c);
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled())
            continue;
        try {
            f(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Error("{}: {}", c->DebugName(), e.what()); // a failing handler stops there; the frame goes on
        }
    }
    return keep.Get();
}

} // namespace Engine

/*
 * Folds raw input events into one snapshot per frame, held in a single State that the queries
 * read. Queue only appends; BeginFrame clears what belonged to the last frame, then replays the
 * events in order. Held flags last across frames, while edges, wheel and text are rebuilt each
 * time. Touch events that would give a finger two phases in one frame go to a carried list, which
 * is replayed first in the next frame. State has no lock, so Queue and BeginFrame must not run at
 * the same time.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Relies on F12 being the last enumerator: a key added after it would fall outside the arrays and
// be ignored.
constexpr size_t KeyCount = size_t(Key::F12) + 1;
constexpr size_t ButtonCount = 3;

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> carried; // events put off to the next frame
    std::vector<Touch> touches;
    std::optional<int64_t> mouseFinger; // the finger that drives the mouse on a touch screen

    glm::vec2 mouse{0};
    // The pointer before this frame's events; MouseDelta measures from here.
    glm::vec2 mouseAtFrameStart{0};
    std::array<bool, ButtonCount> held{}, down{}, up{};
    glm::vec2 wheel{0};

    std::array<bool, KeyCount> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
    glm::vec2 screen{0};
};
State state;

// Clamps to the last slot, so a button value above 2 counts as the middle button instead of
// indexing past the arrays.
size_t ButtonIndex(MouseButton button) {
    return std::min(size_t(button), ButtonCount - 1);
}

Touch* FindTouch(int64_t finger) {
    for (auto& touch : state.touches)
        if (touch.fingerId == finger)
            return &touch;
    return nullptr;
}

// Sets the down edge only when the button was not yet held, so a repeated press gives no second
// edge. A press and lift within one frame leave both edges set and held false.
void Press(size_t button, glm::vec2 position) {
    state.mouse = position;
    if (!state.held[button])
        state.down[button] = true;
    state.held[button] = true;
}

// The pointer moves even when the button was not held; only the up edge depends on it.
void Lift(size_t button, glm::vec2 position) {
    state.mouse = position;
    if (state.held[button])
        state.up[button] = true;
    state.held[button] = false;
}

// Key repeats arrive while the key is held and therefore raise no new edge.
void PressKey(Key key) {
    auto i = size_t(key);
    if (i >= KeyCount)
        return;
    if (!state.keyHeld[i])
        state.keyDown[i] = true;
    state.keyHeld[i] = true;
}

void LiftKey(Key key) {
    auto i = size_t(key);
    if (i >= KeyCount)
        return;
    if (state.keyHeld[i])
        state.keyUp[i] = true;
    state.keyHeld[i] = false;
}

// The touch stays in the list as Ended, so that the game can see it until the next BeginFrame.
// Clearing mouseFinger lets the next finger that goes down take over the mouse.
void EndTouch(Touch& touch) {
    touch.phase = TouchPhase::Ended;
    if (state.mouseFinger == touch.fingerId) {
        Lift(0, touch.position);
        state.mouseFinger.reset();
    }
}

/// One touch event. A touch has one phase a frame, so a finger that goes down and up within one frame is seen
/// as beginning in this frame and ending in the next; such events are carried over.
void ApplyTouch(const InputEvent& event, std::set<int64_t>& deferredFingers) {
    // Once one event of a finger is put off, its later ones must follow, or they would overtake
    // it.
    if (deferredFingers.count(event.fingerId)) {
        state.carried.push_back(event);
        return;
    }
    Touch* touch = FindTouch(event.fingerId);
    const bool touchScreen = Input::TouchScreen();
    switch (event.type) {
    case InputEvent::Type::TouchDown:
        // The finger has already ended in this frame, so its new touch has to wait until the ended
        // one is removed.
        if (touch && touch->phase == TouchPhase::Ended) {
            deferredFingers.insert(event.fingerId);
            state.carried.push_back(event);
            return;
        }
        if (touch)
            return; // already down
        state.touches.push_back({event.fingerId, event.position, glm::vec2(0), TouchPhase::Began});
        // Later fingers add touches but leave the mouse alone while one finger drives it.
        if (touchScreen && !state.mouseFinger) {
            state.mouseFinger = event.fingerId;
            Press(0, event.position);
        }
        return;
    case InputEvent::Type::TouchMove:
        if (!touch || touch->phase == TouchPhase::Ended)
            return;
        // Summed, since a frame may bring several moves: x going from 10 to 13 to 18 gives 3 + 5 =
        // 8.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // A touch that began in this frame keeps Began, so that the game does not miss the start.
        if (touch->phase != TouchPhase::Began)
            touch->phase = TouchPhase::Moved;
        if (state.mouseFinger == touch->fingerId)
            state.mouse = event.position;
        return;
    case InputEvent::Type::TouchUp:
        if (!touch || touch->phase == TouchPhase::Ended)
            return;
        // Down, up, down, up queued in one frame play out over four: Began, Ended, Began, Ended,
        // with the remainder carried over each time.
        if (touch->phase == TouchPhase::Began) {
            deferredFingers.insert(event.fingerId);
            state.carried.push_back(event);
            return;
        }
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        EndTouch(*touch);
        return;
    default:
        return;
    }
}

} // namespace

void Input::Queue(InputEvent event) {
    state.queue.push_back(std::move(event));
}

World::SystemId Input::Install(World& world) {
    Reset();
    return world.AddSystem(FramePhase::Input, 0, "input", [] { BeginFrame(); });
}

// Also drops queued and carried events. The touch screen setting lives outside State and survives.
void Input::Reset() {
    state = State();
}

void Input::BeginFrame() {
    state.down = {};
    state.up = {};
    state.keyDown = {};
    state.keyUp = {};
    state.wheel = glm::vec2(0);
    state.text.clear();
    // Must be taken before the events below move the pointer.
    state.mouseAtFrameStart = state.mouse;
    // Touches that ended in the last frame have been visible for that frame and go now, which
    // frees their finger ids for a new touch.
    std::erase_if(state.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& touch : state.touches) {
        // The default for a finger with no events this frame; this also turns last frame's Began
        // into a phase that a carried TouchUp can end.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0);
    }

    // Carried events are older than the queued ones and go first. The list is emptied before the
    // replay, because ApplyTouch may fill it again.
    std::vector<InputEvent> events = std::move(state.carried);
    state.carried.clear();
    events.insert(events.end(), std::make_move_iterator(state.queue.begin()),
                  std::make_move_iterator(state.queue.end()));
    state.queue.clear();

    std::set<int64_t> deferredFingers;
    for (const auto& event : events) {
        switch (event.type) {
        case InputEvent::Type::MouseDown:
            Press(ButtonIndex(event.button), event.position);
            break;
        case InputEvent::Type::MouseUp:
            Lift(ButtonIndex(event.button), event.position);
            break;
        case InputEvent::Type::MouseMove:
            state.mouse = event.position;
            break;
        case InputEvent::Type::Wheel:
            state.wheel += event.delta;
            break;
        case InputEvent::Type::TouchDown:
        case InputEvent::Type::TouchMove:
        case InputEvent::Type::TouchUp:
            ApplyTouch(event, deferredFingers);
            break;
        case InputEvent::Type::KeyDown:
            PressKey(event.key);
            break;
        case InputEvent::Type::KeyUp:
            LiftKey(event.key);
            break;
        case InputEvent::Type::Text:
            state.text += event.text;
            break;
        case InputEvent::Type::Back:
            // The back action is a press and release of Escape within the frame.
            state.keyDown[size_t(Key::Escape)] = true;
            // keyHeld is left alone, so GetKey does not report this press; BackPressed sees the up
            // edge.
            state.keyUp[size_t(Key::Escape)] = true;
            break;
        case InputEvent::Type::FocusLost:
            // Nothing stays held while the game cannot see it being let go.
            for (size_t i = 0; i < KeyCount; ++i)
                if (state.keyHeld[i])
                    LiftKey(Key(i));
            // Passing the current position releases the buttons without moving the pointer; Lift
            // sets no edge for those not held.
            for (size_t b = 0; b < ButtonCount; ++b)
                Lift(b, state.mouse);
            for (auto& touch : state.touches)
                if (touch.phase != TouchPhase::Ended)
                    EndTouch(touch);
            break;
        case InputEvent::Type::Resize:
            state.screen = event.position;
            break;
        }
    }
}

int Input::TouchCount() {
    return int(state.touches.size());
}

// The reference points into the touch list, so it should not be kept past the next BeginFrame or
// Reset.
const Touch& Input::GetTouch(int index) {
    if (index < 0 || size_t(index) >= state.touches.size())
        throw std::out_of_range("no touch at index " + std::to_string(index));
    return state.touches[size_t(index)];
}

std::span<const Touch> Input::Touches() {
    return state.touches;
}

// Recovers last frame's positions by subtracting each delta. With one finger still at x 0 and the
// other moving from 6 to 10, the result is 10 - 6 = 4. A touch that ended this frame still counts
// as one of the two.
float Input::PinchDelta() {
    if (state.touches.size() != 2)
        return 0;
    const Touch& a = state.touches[0];
    const Touch& b = state.touches[1];
    float now = glm::distance(a.position, b.position);
    float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    return now - before;
}

glm::vec2 Input::MousePosition() {
    return state.mouse;
}
glm::vec2 Input::MouseDelta() {
    return state.mouse - state.mouseAtFrameStart;
}
bool Input::GetMouseButton(MouseButton button) {
    return state.held[ButtonIndex(button)];
}
bool Input::GetMouseButtonDown(MouseButton button) {
    return state.down[ButtonIndex(button)];
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return state.up[ButtonIndex(button)];
}
glm::vec2 Input::MouseScrollDelta() {
    return state.wheel;
}

// The range check comes first, so an out of range key reads as not held.
bool Input::GetKey(Key key) {
    return size_t(key) < KeyCount && state.keyHeld[size_t(key)];
}
bool Input::GetKeyDown(Key key) {
    return size_t(key) < KeyCount && state.keyDown[size_t(key)];
}
bool Input::GetKeyUp(Key key) {
    return size_t(key) < KeyCount && state.keyUp[size_t(key)];
}

// Opposite keys cancel to 0, while both keys of one direction still count once: A and Left give
// -1, A and D give 0. The mouse axes are not limited to that range: 25 pixels give 2.5.
float Input::GetAxis(InputAxis axis) {
    auto pair = [](Key minus1, Key minus2, Key plus1, Key plus2) {
        float value = 0;
        if (GetKey(minus1) || GetKey(minus2))
            value -= 1;
        if (GetKey(plus1) || GetKey(plus2))
            value += 1;
        return value;
    };
    switch (axis) {
    case InputAxis::Horizontal:
        return pair(Key::A, Key::Left, Key::D, Key::Right);
    case InputAxis::Vertical:
        return pair(Key::S, Key::Down, Key::W, Key::Up);
    case InputAxis::MouseX:
        return MouseDelta().x * MouseAxisPerPixel;
    case InputAxis::MouseY:
        return MouseDelta().y * MouseAxisPerPixel;
    case InputAxis::ScrollWheel:
        return state.wheel.y * WheelAxisPerNotch;
    }
    return 0;
}

const std::string& Input::InputString() {
    return state.text;
}

glm::vec2 Input::ScreenSize() {
    return state.screen;
}

} // namespace Engine

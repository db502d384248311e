#pragma once
// Raw input as the backend reports it, in screen pixels with the origin at the bottom left. The input module
// turns these into the state that the game reads (touches, mouse buttons, keys, the back key).

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Engine {

enum class Key {
    Unknown,
    Escape, // the back key on a desktop
    Enter,
    Space,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    W,
    A,
    S,
    D,
    Q,
    E,
    P,
    R,
    F,
    Plus,
    Minus,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F12,
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct InputEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        Wheel, // delta.y: positive is away from the user
        TouchDown,
        TouchUp,
        TouchMove,
        KeyDown,
        KeyUp,
        Text, // typed text, UTF-8
        Back, // the platform's back action
        FocusLost,
        Resize, // position holds the new size
    } type = Type::MouseMove;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    int64_t fingerId = 0;
    MouseButton button = MouseButton::Left;
    Key key = Key::Unknown;
    bool repeat = false;
    std::string text;
};

} // namespace Engine

#pragma once
// What the player is doing with fingers, mouse and keys, as the game reads it during a frame. The backend (or the
// playtest driver's script) queues raw InputEvents; at the start of each frame the queue is turned into this
// state, so that everything in one frame sees the same touches, held keys and edges ("down this frame").
// On a touch screen the first finger also drives the primary mouse button and the pointer position.

#include "engine/input/InputEvents.h"
#include "engine/scene/World.h"

#include <glm/glm.hpp>

#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    glm::vec2 position{0};      // screen pixels, origin bottom left
    glm::vec2 deltaPosition{0}; // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class InputAxis {
    Horizontal, // -1 left (A, Left arrow) .. 1 right (D, Right arrow)
    Vertical,   // -1 down (S, Down arrow) .. 1 up (W, Up arrow)
    MouseX,     // pointer movement this frame, MouseAxisPerPixel per pixel
    MouseY,
    ScrollWheel, // wheel movement this frame, WheelAxisPerNotch per notch; positive away from the player
};

class Input {
public:
    static constexpr float MouseAxisPerPixel = 0.1f;
    static constexpr float WheelAxisPerNotch = 0.1f;

    /// Raw input for the next frame. Called by the backend and the playtest driver.
    static void Queue(InputEvent event);
    /// Installs the frame's reading of the queue at the very start of each frame; clears any earlier state.
    static World::SystemId Install(World& world);
    /// Turns the queued events into this frame's state. The installed system calls it.
    static void BeginFrame();
    static void Reset();

    /// A device with a touch screen gets touch input: its first finger is also the mouse.
    static bool TouchScreen() { return _touchScreen; }
    static void SetTouchScreen(bool touchScreen) { _touchScreen = touchScreen; }

    static int TouchCount();
    /// Touches in the order their fingers went down; index 0 is the first finger.
    static const Touch& GetTouch(int index);
    static std::span<const Touch> Touches();
    /// With exactly two touches: how much further apart they are than a frame ago, in pixels (negative when they
    /// close in). 0 otherwise.
    static float PinchDelta();

    static glm::vec2 MousePosition();
    /// Pointer movement since the last frame, in pixels.
    static glm::vec2 MouseDelta();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    /// Wheel notches this frame; y positive away from the player.
    static glm::vec2 MouseScrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static float GetAxis(InputAxis axis);

    /// Text typed this frame, UTF-8.
    static const std::string& InputString();
    /// The platform's back action (Escape on a desktop) was released this frame.
    static bool BackPressed() { return GetKeyUp(Key::Escape); }

    /// The size of the screen as last reported, in pixels.
    static glm::vec2 ScreenSize();

private:
    static inline bool _touchScreen = false;
};

} // namespace Engine

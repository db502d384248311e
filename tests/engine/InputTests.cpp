/*
 * Feeds made-up input events into the queue and checks the state that game code would read once a
 * frame has consumed them. The steps repeat throughout: queue events, run a frame, then read keys,
 * buttons, touches, axes or text. Input keeps its state in static members, so InputWorld installs
 * it for the length of one test and resets it at the end. Edges, deltas and typed text last one
 * frame, while held keys and buttons persist until released.
 */
#include "support/TestWorld.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
InputEvent Key_(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}
// Serves mouse and touch events alike. Mouse events leave the finger at 0 and the button at its
// default, which the tests read as the left one.
InputEvent Pointer(InputEvent::Type type, glm::vec2 position, int64_t finger = 0) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.fingerId = finger;
    return e;
}
using T = InputEvent::Type;
// The position doubles as the new screen size for Resize, and delta carries the wheel notches.
InputEvent Other(T type, glm::vec2 position = {}, glm::vec2 delta = {}, std::string text = {}) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.delta = delta;
    e.text = std::move(text);
    return e;
}

// The screen kind is set before Input is installed. The destructor body runs before the TestWorld
// base is destroyed, so Input lets go while the world still exists.
struct InputWorld : TestWorld {
    InputWorld(bool touchScreen = false) {
        Input::SetTouchScreen(touchScreen);
        Input::Install(*this);
    }
    ~InputWorld() {
        Input::Reset();
        Input::SetTouchScreen(false);
    }
};
} // namespace

TEST(Input, KeysAndButtonsReportTheirEdgesForOneFrame) {
    InputWorld world;
    Input::Queue(Key_(T::KeyDown, Key::W));
    Input::Queue(Pointer(T::MouseDown, {10, 20}));
    world.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_EQ(Input::GetAxis(InputAxis::Vertical), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 20));

    auto repeat = Key_(T::KeyDown, Key::W);
    repeat.repeat = true;
    Input::Queue(repeat);
    world.Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::W)); // held, no new edge
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));

    Input::Queue(Key_(T::KeyUp, Key::W));
    // Moving from (10, 20) to (30, 20) gives a delta of (20, 0), even though the move arrives with
    // the release and not as an event of its own.
    Input::Queue(Pointer(T::MouseUp, {30, 20}));
    world.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(20, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseX), 20 * Input::MouseAxisPerPixel);
    // A frame with no events clears the release edges and the delta.
    world.Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(0));

    // A press and release within one frame shows both edges; the back action is a release of Escape.
    Input::Queue(Key_(T::KeyDown, Key::Space));
    Input::Queue(Key_(T::KeyUp, Key::Space));
    Input::Queue(Other(T::Back));
    world.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::BackPressed());
}

TEST(Input, LosingFocusLetsGoOfEverything) {
    InputWorld world;
    Input::Queue(Key_(T::KeyDown, Key::D));
    Input::Queue(Pointer(T::MouseDown, {1, 1}));
    Input::Queue(Pointer(T::TouchDown, {5, 5}, 3));
    world.Frames(1);
    // No release events are queued; this one event has to release the key, the button and the
    // finger, with the same edges a normal release gives.
    Input::Queue(Other(T::FocusLost));
    world.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_EQ(Input::GetAxis(InputAxis::Horizontal), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    // An ended touch stays in the list for one frame so that its Ended phase can be seen, and is
    // gone in the next.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, TouchesGoThroughTheirPhasesOnePerFrame) {
    InputWorld world(true);
    Input::Queue(Pointer(T::TouchDown, {100, 100}, 7));
    world.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left)); // the first finger is the mouse too

    world.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::Queue(Pointer(T::TouchMove, {103, 100}, 7));
    // Both moves fall in one frame, so the delta runs from the last frame's position and not from
    // the previous event: (106, 104) - (100, 100) = (6, 4).
    Input::Queue(Pointer(T::TouchMove, {106, 104}, 7));
    world.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(6, 4));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(106, 104));

    Input::Queue(Pointer(T::TouchUp, {106, 104}, 7));
    world.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    world.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // A tap quicker than a frame still begins in one frame and ends in the next.
    Input::Queue(Pointer(T::TouchDown, {50, 50}, 8));
    Input::Queue(Pointer(T::TouchUp, {50, 50}, 8));
    world.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // A touch has one phase at a time, so the release waits for the next frame. The mouse button
    // follows the finger and is delayed too, unlike a key, which can show both edges at once.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Left));
    world.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST(Input, TwoFingersPinch) {
    InputWorld world(true);
    Input::Queue(Pointer(T::TouchDown, {100, 100}, 1));
    Input::Queue(Pointer(T::TouchDown, {200, 100}, 2));
    world.Frames(1);
    // The fingers have just landed, so there is no earlier distance to compare with.
    EXPECT_EQ(Input::PinchDelta(), 0);
    Input::Queue(Pointer(T::TouchMove, {90, 100}, 1));
    Input::Queue(Pointer(T::TouchMove, {230, 100}, 2));
    world.Frames(1);
    // The gap grows from 200 - 100 = 100 to 230 - 90 = 140, so the pinch is 40.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 40); // spread apart
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    // Only the first finger drives the mouse: lifting the second leaves the button held.
    Input::Queue(Pointer(T::TouchUp, {230, 100}, 2));
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Left));
    // With a single finger there is no gap to measure, so the result is 0 and not a sudden drop of
    // 140.
    EXPECT_EQ(Input::PinchDelta(), 0); // one finger left
}

TEST(Input, TextWheelAndScreenSizeArriveWithTheFrame) {
    InputWorld world;
    // Text events in one frame are joined in the order they arrive, and the Cyrillic letter takes
    // more than one byte in UTF-8.
    Input::Queue(Other(T::Text, {}, {}, "Л"));
    Input::Queue(Other(T::Text, {}, {}, "a"));
    Input::Queue(Other(T::Wheel, {}, {0, 2}));
    Input::Queue(Other(T::Resize, {1280, 720}));
    EXPECT_EQ(Input::InputString(), ""); // nothing before the frame reads the queue
    world.Frames(1);
    EXPECT_EQ(Input::InputString(), "Лa");
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::ScrollWheel), 2 * Input::WheelAxisPerNotch);
    EXPECT_EQ(Input::ScreenSize(), glm::vec2(1280, 720));
    // Text and wheel movement belong to the frame that read them, so an idle frame empties both.
    world.Frames(1);
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0));
}

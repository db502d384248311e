/*
 * Opens an SDL window with an OpenGL ES context, swaps its buffers and turns SDL's event queue
 * into engine input. Open builds the object in stages and the destructor undoes whichever stages
 * were reached, so a failed Open can simply return null. PumpEvents drains the queue and hands
 * every event, with the window's current sizes, to Translate. Translate keeps no state and depends
 * only on its arguments, so it can be called without an open window.
 */
#include "backend/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace Backend {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both; setting them later would not change the window that is already open.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8); // interface masks clip to their graphic's shape
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    // The constructor is private, so std::make_unique cannot reach it. From here on the destructor
    // balances the SDL_InitSubSystem call above on every return path.
    std::unique_ptr<Window> window(new Window());
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        error = fmt::format("cannot open a window ({})", SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format("cannot draw with OpenGL ES 3.0 ({})", SDL_GetError());
        return nullptr;
    }
    // The swap interval belongs to the current context, so the context is made current before
    // SetVsync. The result of SetVsync is ignored: a driver that refuses the setting does not stop
    // the window from opening.
    SDL_GL_MakeCurrent(window->_window, window->_context);
    window->SetVsync(options.vsync);
    // SDL delivers SDL_TEXTINPUT only while text input is switched on, and the Text events from
    // Translate depend on it.
    SDL_StartTextInput();
    return window;
}

// The context goes before the window it draws to. Either one may still be null when Open gave up
// halfway.
Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

bool Window::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

// A quit request does not end the loop, so input queued behind it is still delivered; Translate
// itself drops the quit event. The result starts at true on each call, so false is reported only
// by the call that met SDL_QUIT and the caller has to act on it then.
bool Window::PumpEvents(std::vector<Engine::InputEvent>& out) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            open = false;
        if (auto translated = Translate(event, WindowSize(), DrawableSize()))
            out.push_back(std::move(*translated));
    }
    return open;
}

// Works on keycodes, not scancodes, so letters follow the keyboard layout instead of the physical
// position of the key.
Engine::Key Window::TranslateKey(int code) {
    using Engine::Key;
    switch (code) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_q:
        return Key::Q;
    case SDLK_e:
        return Key::E;
    case SDLK_p:
        return Key::P;
    case SDLK_r:
        return Key::R;
    case SDLK_f:
        return Key::F;
    // On many layouts plus is the shifted equals key and the keycode stays that of equals, so both
    // count as Plus.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return Key::Minus;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F12:
        return Key::F12;
    default:
        // Relies on ten consecutive digit values in Engine::Key: SDLK_7 is 7 above SDLK_0 and
        // gives Digit0 + 7. Keypad digits have keycodes outside this range and end as Unknown.
        if (code >= SDLK_0 && code <= SDLK_9)
            return Key(int(Key::Digit0) + (code - SDLK_0));
        return Key::Unknown;
    }
}

std::optional<Engine::InputEvent> Window::Translate(const SDL_Event& event, glm::ivec2 windowSize,
                                                    glm::ivec2 drawableSize) {
    using Type = Engine::InputEvent::Type;
    // A 1280x720 window with a 2560x1440 drawable gives a scale of 2, so a click at (100, 100)
    // lands on (200, 1440 - 200) = (200, 1240). A window with a zero side falls back to 1 to avoid
    // dividing by zero.
    const glm::vec2 scale =
        windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(drawableSize) / glm::vec2(windowSize) : glm::vec2(1);
    // SDL counts rows from the top; the engine from the bottom.
    auto toPixels = [&](float x, float y) { return glm::vec2(x * scale.x, float(drawableSize.y) - y * scale.y); };
    Engine::InputEvent out;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt; // the touch events themselves arrive too
        out.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
        out.position = toPixels(float(event.button.x), float(event.button.y));
        // Buttons beyond these three have no engine counterpart here, so their events are dropped.
        if (event.button.button == SDL_BUTTON_LEFT)
            out.button = Engine::MouseButton::Left;
        else if (event.button.button == SDL_BUTTON_RIGHT)
            out.button = Engine::MouseButton::Right;
        else if (event.button.button == SDL_BUTTON_MIDDLE)
            out.button = Engine::MouseButton::Middle;
        else
            return std::nullopt;
        return out;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        out.type = Type::MouseMove;
        out.position = toPixels(float(event.motion.x), float(event.motion.y));
        // A delta is a difference, so it is scaled and its y sign turned, without the height
        // offset that positions need. At scale 2, moving up by 10 arrives as yrel -10 and becomes
        // +20.
        out.delta = {float(event.motion.xrel) * scale.x, -float(event.motion.yrel) * scale.y};
        return out;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        out.type = Type::Wheel;
        // Wheel deltas count scroll steps, not pixels, so they are not scaled. The flipped
        // direction is negated to give the sign one meaning whatever the system's scroll setting.
        out.delta = {event.wheel.preciseX, event.wheel.preciseY};
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            out.delta = -out.delta;
        return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        out.type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                   : event.type == SDL_FINGERUP ? Type::TouchUp
                                                : Type::TouchMove;
        // Fingers come in 0..1 of the window, from the top.
        out.position = {event.tfinger.x * float(drawableSize.x), (1 - event.tfinger.y) * float(drawableSize.y)};
        // Finger movement is also a fraction of the window, so it is multiplied by the drawable
        // size directly: dx 0.1 on a width of 2560 is 256 pixels.
        out.delta = {event.tfinger.dx * float(drawableSize.x), -event.tfinger.dy * float(drawableSize.y)};
        out.fingerId = int64_t(event.tfinger.fingerId);
        return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Checked before TranslateKey, which has no case for this key and would lose it. Only the
        // press makes a Back event; the release is swallowed.
        if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            if (event.type != SDL_KEYDOWN)
                return std::nullopt;
            out.type = Type::Back;
            return out;
        }
        out.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        out.key = TranslateKey(event.key.keysym.sym);
        out.repeat = event.key.repeat != 0;
        // Keys the engine does not list are dropped here, but the characters they type still
        // arrive through SDL_TEXTINPUT.
        if (out.key == Engine::Key::Unknown)
            return std::nullopt;
        return out;
    case SDL_TEXTINPUT:
        out.type = Type::Text;
        out.text = event.text.text;
        return out;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            out.type = Type::FocusLost;
            return out;
        }
        // SDL sends this event for resizes by the user and by the program alike. The new size
        // travels in position, taken from the drawable size because the event's own numbers are in
        // window coordinates.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            out.type = Type::Resize;
            out.position = glm::vec2(drawableSize);
            return out;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace Backend

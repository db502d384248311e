#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context, and the pump that turns SDL's events into
// the engine's input events (pixels, origin at the bottom left). Opening fails with a message, never a crash,
// when there is no display to open it on.

#include "engine/input/InputEvents.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace Backend {

struct WindowOptions {
    std::string title = "Quillmoor";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class Window {
public:
    /// Null with the reason in error when no window or context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in pixels that drawing covers (it may exceed the window's size on dense displays).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;

    /// Appends the input since the last call; false once the player has closed the window.
    bool PumpEvents(std::vector<Engine::InputEvent>& out);
    void Present();
    /// False when the driver cannot change it.
    bool SetVsync(bool on);

    /// One SDL event as the engine sees it; nothing for events the game does not read. Window coordinates are
    /// scaled to drawable pixels and turned upside down.
    static std::optional<Engine::InputEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize,
                                                       glm::ivec2 drawableSize);
    static Engine::Key TranslateKey(int sdlKeycode);

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Backend

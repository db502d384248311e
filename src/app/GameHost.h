#pragma once
// Puts the game together on the desktop: the data and save folders, the window, drawing, sound, the device,
// the settings store, input, the interface and the world, and runs one frame at a time. The game and the
// playtest driver share it, so both run the same composition.

#include "engine/core/Object.h"
#include "engine/input/InputEvents.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Container;
class Localization;
class SceneObject;
class World;
class SettingsStore;
class UiSystem;
class Device;
} // namespace Engine

namespace Backend {
class Window;
class Renderer;
class FrameClock;
} // namespace Backend

namespace Quillmoor {

struct HostOptions {
    std::filesystem::path dataDirectory; // empty: the data the game was built with
    std::filesystem::path saveDirectory; // empty: the user's data folder
    uint64_t seed = 0;                   // 0: from the clock
    glm::ivec2 size{1280, 720};
    std::string language;    // empty: the system's
    bool touch = false;      // a touch screen in place of mouse and keys
    bool offline = false;    // the device reports no internet
    bool fixedClock = false; // frames of exactly 1/fps seconds, as fast as they can be made
    int fps = 60;
    bool drawEveryFrame = true; // with a fixed clock, drawing can wait for a screenshot
    bool vsync = true;
    std::string bootScene = "Boot";
    /// No window and no drawing: the screen is `size`, input is only what is injected, and Draw, Present and
    /// Finish do nothing (a script or a benchmark that steps the game and never looks at it).
    bool headless = false;
};

class GameHost {
public:
    GameHost();
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// False with the reason when the game cannot start (no display, a second running copy, broken data).
    bool Start(const HostOptions& options, std::string& error);
    /// One frame; false once the player has closed the window or quit.
    bool Frame();
    void Stop();

    Engine::World& World();
    Engine::UiSystem& Ui();
    Engine::SettingsStore& Store();
    Engine::Device& Device();
    /// The run's services (the playtest driver reaches the level through them).
    Engine::Container& Project() { return *_project; }
    glm::ivec2 ScreenSize() const;
    const HostOptions& Options() const { return _options; }
    /// True while the loading screen covers a scene change.
    bool Loading() const;

    /// Input that arrives with the next frame as if the window had reported it (the playtest driver).
    void Inject(Engine::InputEvent event);

    /// Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    /// Draws the current frame now (the playtest driver's --render, and screenshots).
    void Draw();
    double MeasureFloor();
    /// Draws a frame with nothing in it, a clear and no more: what drawing costs at the least.
    void DrawEmpty();
    /// Shows what was drawn.
    void Present();
    /// Waits until the rasteriser has finished what was asked of it, so that a timed frame holds all of its work.
    void Finish();
    int LastDrawCalls() const { return _drawCalls; }
    size_t LastTriangles() const { return _triangles; }

private:
    HostOptions _options;
    std::unique_ptr<Backend::Window> _window;
    std::unique_ptr<Backend::Renderer> _renderer;
    std::unique_ptr<Backend::FrameClock> _clock;
    std::unique_ptr<Engine::SettingsStore> _store;
    std::unique_ptr<Engine::Device> _device;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::Localization> _texts;
    std::unique_ptr<Engine::Container> _project;     // the run's services
    Engine::Ref<Engine::SceneObject> _projectObject; // lives as long as the world
    std::string _startLevel;                         // a level asked for at start, loaded once the menu is up
    std::unique_ptr<Engine::UiSystem> _ui;
    std::vector<Engine::InputEvent> _injected;
    bool _running = false;
    bool _drawnThisFrame = false;
    int _drawCalls = 0;
    size_t _triangles = 0;
};

/// Registers every engine and game component type and asset loader. Safe to call twice.
void RegisterEverything();

} // namespace Quillmoor

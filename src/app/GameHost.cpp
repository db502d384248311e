/*
 * Builds a running game out of its parts, steps it frame by frame and takes it apart again. Start
 * creates the store, window, device, world, interface and service container in dependency order,
 * then loads the first scene with that container behind it. Frame carries window and injected
 * events into the interface and the input queue, steps the world and, depending on the options,
 * draws and presents. The drawing calls do nothing useful without a renderer, which exists when
 * the host is not headless. Stop undoes the build, in an order that keeps users of a service from
 * outliving it.
 */
#include "app/GameHost.h"

#include "backend/FrameClock.h"
#include "backend/Images.h"
#include "backend/Paths.h"
#include "backend/Renderer.h"
#include "backend/Window.h"
#include "backend/audio/SdlAudioDevice.h"
#include "backend/device/SdlDevice.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/setup/EngineTypes.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/states/LoadLevelState.h"
#include "toolkit/AndroidMetrics.h"
#include "toolkit/ToolkitComponents.h"
#include "towers/TowerComponents.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/meta/MetaComponents.h"
#include "ui/windows/WindowComponents.h"
#include "units/UnitComponents.h"
#include "world/WorldComponents.h"
#include "world/input/InputComponents.h"

#include <chrono>

#ifndef QUILLMOOR_VERSION
// Fallback for a build that defines no version; Start hands the value to whichever device it
// creates.
#define QUILLMOOR_VERSION "0.1"
#endif

namespace Quillmoor {

// The static flag outlives a single host, so a second Start in the same process skips the
// registrations. Start calls this before it loads a scene, since the scene's components have to be
// known by then.
void RegisterEverything() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Engine::RegisterEngineTypes();
    HobrenfelLab::RegisterToolkitComponents();
    Backend::RegisterImageLoader();
    RegisterFlowComponents();
    RegisterWindowComponents();
    RegisterWorldComponents();
    RegisterInputComponents();
    RegisterUnitComponents();
    RegisterTowerComponents();
    RegisterLevelUiComponents();
    RegisterMetaComponents();
}

GameHost::GameHost() = default;

// Also covers a host whose Start failed halfway, or one that was stopped already: resetting an
// empty pointer does nothing, so Stop can run twice.
GameHost::~GameHost() {
    Stop();
}

Engine::World& GameHost::World() {
    return *_world;
}
Engine::UiSystem& GameHost::Ui() {
    return *_ui;
}
Engine::SettingsStore& GameHost::Store() {
    return *_store;
}
Engine::Device& GameHost::Device() {
    return *_device;
}
// With a window this is the drawable size in pixels, which on a high-density display can be larger
// than the size asked for. Headless runs report the requested size unchanged.
glm::ivec2 GameHost::ScreenSize() const {
    return _window ? _window->DrawableSize() : _options.size;
}

// On failure the parts built so far stay in place until Stop or the destructor releases them, and
// _running remains false, so Frame returns at once.
bool GameHost::Start(const HostOptions& options, std::string& error) {
    _options = options;
    try {
        Engine::Assets::SetRoot(options.dataDirectory.empty() ? std::filesystem::path(QUILLMOOR_DATA_DIR)
                                                              : options.dataDirectory);
        Engine::Audio::SetGeneratedRoot(QUILLMOOR_GENERATED_DATA_DIR);
        RegisterEverything();

        std::filesystem::path saveDirectory =
            options.saveDirectory.empty() ? Backend::UserDataFolder() : options.saveDirectory;
        _store = Engine::SettingsStore::Open(saveDirectory / "settings.db");
        // Taken before the window opens, so a second copy on the same save folder ends with a
        // message and without a window flashing up.
        if (!_store->TryLock()) {
            error = "Quillmoor is already running (its save folder is in use: " + saveDirectory.string() + ")";
            return false;
        }

        if (!options.headless) {
            Backend::WindowOptions windowOptions;
            windowOptions.width = options.size.x;
            windowOptions.height = options.size.y;
            // A fixed clock is meant to run as fast as frames can be made, and waiting for the
            // display would hold it to the refresh rate.
            windowOptions.vsync = options.vsync && !options.fixedClock;
            _window = Backend::Window::Open(windowOptions, error);
            if (!_window)
                return false;
            // Init issues GL calls at once, so the window and its context have to exist first.
            _renderer = std::make_unique<Backend::Renderer>();
            if (!_renderer->Init(error))
                return false;
        }
        _clock = std::make_unique<Backend::FrameClock>();

        if (options.fixedClock || options.headless) {
            // Driven by a script: the device is what the script says it is.
            auto headless = std::make_unique<Engine::HeadlessDevice>();
            auto& settings = headless->Configure();
            settings.reachability =
                options.offline ? Engine::Reachability::NotReachable : Engine::Reachability::Reachable;
            settings.touchScreen = options.touch;
            settings.language = options.language.empty() ? "en" : options.language;
            settings.version = QUILLMOOR_VERSION;
            _device = std::move(headless);
        } else {
            _device = std::make_unique<Backend::SdlDevice>(QUILLMOOR_VERSION);
        }
        // This is a bare pointer to a device the host owns, which is why Stop begins by replacing
        // it with null.
        HobrenfelLab::AndroidMetrics::UseDevice(_device.get());

        Engine::Audio::SetDevice(Backend::OpenAudioDevice());
        Engine::Audio::LoadMixer("sounds/mixer.json");
        Engine::Fonts::Load(QUILLMOOR_FONT_DIR);
        Engine::SpriteAssets::AddTextSpriteSheets();

        // A seed of 0 stands for a different one on each run, taken from the clock's tick count.
        // Any other value starts the generator from the same state again.
        const uint64_t seed =
            options.seed != 0 ? options.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        Engine::Random::Game().Seed(seed);
        Engine::Time::Reset();

        _world = std::make_unique<Engine::World>();
        Engine::Input::Reset();
        Engine::Input::SetTouchScreen(options.touch || _device->HasTouchScreen());
        Engine::Input::Install(*_world);
        // The starting size goes to Screen and to the UiSystem constructor directly, and to the
        // input queue as a Resize event, the same kind that Frame handles when the window changes.
        glm::ivec2 size = ScreenSize();
        Engine::Screen::SetSize(size.x, size.y);
        Engine::InputEvent resize;
        resize.type = Engine::InputEvent::Type::Resize;
        resize.position = glm::vec2(size);
        Engine::Input::Queue(resize);
        _ui = std::make_unique<Engine::UiSystem>(*_world, glm::vec2(size));
        _store->InstallCommitSystem(*_world);
        Engine::Audio::Install(*_world);

        // The run's services and the object that carries the update hub and the loading screen, then the first
        // scene, injected from the same container.
        _texts = std::make_unique<Engine::Localization>();
        _project = std::make_unique<Engine::Container>();
        // The container is bound within itself, so that what it serves can ask for it. The four
        // bindings refer to objects owned by the host, which must therefore live as long as the
        // container is used.
        _project->Bind<Engine::Container>().FromInstance(*_project);
        _project->Bind<Engine::SettingsStore>().FromInstance(*_store);
        _project->Bind<Engine::Device>().FromInstance(*_device);
        _project->Bind<Engine::Localization>().FromInstance(*_texts);
        _projectObject = ProjectContextInstaller::Create(*_project);
        // A level cannot start on its own: the game boots as usual and then loads it the way the game does.
        std::string firstScene = options.bootScene;
        // A name that parses to a level above 0 is put aside and "Boot" is loaded in its place.
        // With "Level_1" as such a level, _startLevel becomes "Level_1" until Frame sees the main
        // menu. Other names are loaded directly as scenes.
        if (const auto level = Parse<LevelID>(firstScene); level && int(*level) > 0) {
            _startLevel = firstScene;
            firstScene = "Boot";
        }
        Engine::SceneLoader::LoadScene(*_world, firstScene, Engine::SceneContext::Hook(*_project));
    } catch (const std::exception& e) {
        // Whatever the set-up throws, a missing picture for instance, reaches the caller as text
        // rather than as an exception.
        error = e.what();
        return false;
    }
    _running = true;
    return true;
}

// Runs events, then the world step, then drawing, so input that arrived before the frame already
// shows in its picture.
bool GameHost::Frame() {
    if (!_running)
        return false;
    std::vector<Engine::InputEvent> events;
    // Closing the window does not cut the frame short: the rest still runs, and the false value is
    // returned at the end.
    if (_window && !_window->PumpEvents(events))
        _running = false;
    // Injected events follow the window's own and then take the same path. The list is emptied so
    // that they arrive once.
    for (auto& e : _injected)
        events.push_back(std::move(e));
    _injected.clear();
    for (auto& e : events) {
        if (e.type == Engine::InputEvent::Type::Resize) {
            Engine::Screen::SetSize(int(e.position.x), int(e.position.y));
            _ui->SetScreenSize(e.position);
        }
        // The interface gets the event first, because the next line moves it into the queue and
        // its contents cannot be relied on afterwards.
        _ui->Events().HandleInput(e);
        Engine::Input::Queue(std::move(e));
    }

    // The frame rate that the game asks of the device (the title screen's choice) paces the real clock.
    if (!_options.fixedClock)
        _clock->SetTargetFrameRate(_device->TargetFrameRate());
    // With fps at 60 a fixed frame lasts 1/60 s, whatever the real time spent. The lower bound of
    // 1 keeps an fps of 0 from dividing by zero.
    const float seconds = _options.fixedClock ? 1.0f / float(std::max(1, _options.fps)) : _clock->Tick();
    _world->Step(seconds);
    // Waits for the menu scene with the loading screen gone, so the level is entered from the
    // state a player would choose it in. The exchange empties _startLevel, so this happens once.
    if (!_startLevel.empty() && _world->SceneName() == NameOf(LevelID::MainMenu) && !Loading()) {
        const std::string level = std::exchange(_startLevel, {});
        _project->Resolve<IGameStateMachine>().Enter<LoadLevelState, std::string>(level);
    }
    // Clearing the flag lets the new frame be drawn once. When drawing is put off, a later Draw or
    // Screenshot still finds it clear.
    _drawnThisFrame = false;
    if (!_options.fixedClock || _options.drawEveryFrame)
        Draw();
    // Under a fixed clock nothing is shown from here; a caller who wants to see the frame calls
    // Present.
    if (!_options.fixedClock && _window)
        _window->Present();
    if (_device->QuitRequested())
        _running = false;
    return _running;
}

// Before the project object exists, or when it has no SceneLoader, the answer is false.
bool GameHost::Loading() const {
    auto* loader = _projectObject ? _projectObject->GetComponent<SceneLoader>() : nullptr;
    return loader && loader->Loading();
}

void GameHost::Inject(Engine::InputEvent event) {
    _injected.push_back(std::move(event));
}

// A repeated call within a frame returns early, so Screenshot after a drawn frame does not render
// it again or change the counts.
void GameHost::Draw() {
    if (!_renderer || _drawnThisFrame)
        return;
    glm::ivec2 size = _window->DrawableSize();
    Engine::RenderFrame frame = Engine::RenderFrame::Gather(Engine::Camera::Main());
    _renderer->Draw(frame, &_ui->DrawList(), size);
    _drawCalls = _renderer->DrawCalls();
    _triangles = _renderer->Triangles();
    _drawnThisFrame = true;
}

// Goes around _drawnThisFrame and the stored counts, so a real Draw in the same frame still takes
// place and LastDrawCalls keeps its value.
void GameHost::DrawEmpty() {
    if (_renderer)
        _renderer->Draw(Engine::RenderFrame{}, nullptr, _window->DrawableSize());
}

void GameHost::Present() {
    if (_window)
        _window->Present();
}

void GameHost::Finish() {
    if (_renderer)
        _renderer->Finish();
}

double GameHost::MeasureFloor() {
    return _renderer ? _renderer->MeasureFloor(_window->DrawableSize()) : 0;
}

// Draw renders here if the frame has not been drawn yet, so this works with drawEveryFrame off
// too.
bool GameHost::Screenshot(const std::filesystem::path& file, std::string& error) {
    if (!_renderer) {
        error = "nothing is drawn: the game runs without a window";
        return false;
    }
    Draw();
    return _renderer->SaveScreenshot(file, _window->DrawableSize(), error);
}

// The store commits first, while the world is still whole. The interface was built on the world
// and goes before it, and the renderer goes before the window that holds its GL context.
void GameHost::Stop() {
    HobrenfelLab::AndroidMetrics::UseDevice(nullptr);
    if (_store)
        _store->Commit();
    _ui.reset();
    _projectObject = {};
    _world.reset();
    _project.reset(); // after the world, whose components it served
    _texts.reset();
    Engine::Audio::SetDevice(nullptr);
    _renderer.reset();
    _window.reset();
    _running = false;
}

} // namespace Quillmoor

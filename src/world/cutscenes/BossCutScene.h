#pragma once
// The introduction of a boss: the interface is cleared and covered, and a second later the game stops, the
// camera flies to the boss, its introduction window plays, and the camera flies back before the game goes on.
// Everything runs on real time. A boss that walks in while another is being introduced waits its turn.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"

#include <glm/glm.hpp>

#include <deque>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BasicUnit;
class BossWindow;
class ISoundService;
class IWindowService;
class MainCameraSettings;
class SystemActions;

class BossCutScene : public std::enable_shared_from_this<BossCutScene> {
public:
    static constexpr float BOSS_SPAWN_DELAY = 1.0f; // seconds of real time before the game stops

    BossCutScene(IWindowService& windowService, SystemActions& systemActions, Engine::Ref<Engine::SceneObject> camera,
                 float messageStartDelay, Engine::Ref<MainCameraSettings> cameraSettings, ISoundService& soundService);
    ~BossCutScene();
    BossCutScene(const BossCutScene&) = delete;
    BossCutScene& operator=(const BossCutScene&) = delete;

    /// Starts the introduction at once, or after the ones still running or waiting.
    void StartCutScene(UnitType unitType, BasicUnit* boss);
    /// Ends the running introduction and forgets the waiting ones: the blocker and the window go, and the game
    /// gets its speed back where this paused it (unless resume is false: the level has just been lost).
    void Stop(bool resume = true);

    bool IsRunning() const { return _running; }
    size_t Waiting() const { return _waiting.size(); }
    const Engine::Sequence& Sequence() const { return _bossSequence; }
    Engine::Ref<Engine::SceneObject> RaycastBlocker() const { return _raycastBlocker; }
    Engine::Ref<BossWindow> Window() const { return _bossWindow; }

    /// After an introduction has ended, however it ended.
    Engine::Event<> OnCutSceneEnded;

private:
    struct Pending {
        UnitType unitType;
        Engine::Ref<BasicUnit> boss;
        glm::vec3 lastSeen{0};
    };

    static Engine::Task<> Run(std::weak_ptr<BossCutScene> self, int run, Pending boss);
    static Engine::Task<> OpenWindow(std::weak_ptr<BossCutScene> self, int run, UnitType unitType);
    void Begin(Pending boss);
    void BuildSequence(UnitType unitType, glm::vec3 bossPosition);
    void OpenBossWindow(UnitType unitType);
    void ContinueSequence();
    void PauseGame();
    void ResumeGame();
    void DetachWindow();
    /// The introduction is over: the blocker goes and the next boss, if any, is introduced.
    void Finish();
    glm::vec3 CameraTarget(glm::vec3 point) const;

    IWindowService& _windowService;
    SystemActions& _systemActions;
    ISoundService& _soundService;
    Engine::Ref<Engine::SceneObject> _camera;
    Engine::Ref<MainCameraSettings> _cameraSettings;
    float _messageStartDelay; // seconds of each camera flight

    Engine::Sequence _bossSequence;
    Engine::Ref<BossWindow> _bossWindow;
    Engine::Ref<Engine::SceneObject> _raycastBlocker;
    glm::vec3 _lastCameraLocalPosition{0};
    Engine::HandlerId _windowHandler{};
    std::deque<Pending> _waiting;
    bool _running = false;
    bool _pausedGame = false; // this introduction stopped the clock and owes it back
    int _run = 0;             // counts introductions; a late answer for an earlier one is dropped
};

} // namespace Quillmoor

/*
 * Plays boss introductions one at a time as a real-time sequence, with two waits for the window
 * service: one for the screen cover and one for the boss window. Run opens the cover and then
 * builds the sequence; the sequence pauses itself for the window and goes on when the window
 * reports completion or fails to open. Finish ends an introduction and starts the next in the
 * queue, while Stop ends it and empties the queue. The run number ties late answers to their
 * introduction. Instances must be owned by a shared_ptr, since the coroutines reach them through
 * weak pointers.
 */
#include "world/cutscenes/BossCutScene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/windows/BossWindow.h"
#include "units/BasicUnit.h"
#include "world/SystemActions.h"
#include "world/input/MainCameraSettings.h"

#include <exception>
#include <string>

namespace Quillmoor {

namespace {

void DestroyObject(const Engine::Ref<Engine::SceneObject>& object) {
    if (auto* alive = object.Get())
        alive->GetWorld().Destroy(alive);
}

} // namespace

BossCutScene::BossCutScene(IWindowService& windowService, SystemActions& systemActions,
                           Engine::Ref<Engine::SceneObject> camera, float messageStartDelay,
                           Engine::Ref<MainCameraSettings> cameraSettings, ISoundService& soundService)
    : _windowService(windowService), _systemActions(systemActions), _soundService(soundService), _camera(camera),
      _cameraSettings(cameraSettings), _messageStartDelay(messageStartDelay) {}

BossCutScene::~BossCutScene() {
    // Nothing of this level's introductions may call back into a cut scene that is gone.
    ++_run;
    _bossSequence.Kill();
    DetachWindow();
}

// The offset's height is added to the camera's present height, not to the boss's. A boss at (4, 0,
// 10), a camera at height 12 and an offset of (0, 2, -6) give (4, 14, 4).
glm::vec3 BossCutScene::CameraTarget(glm::vec3 point) const {
    const glm::vec3 offset = _cameraSettings ? _cameraSettings->CamPositionOffset() : glm::vec3(0);
    const float y = _camera ? _camera->GetTransform().Position().y : point.y;
    return {point.x + offset.x, y + offset.y, point.z + offset.z};
}

void BossCutScene::StartCutScene(UnitType unitType, BasicUnit* boss) {
    // The position is noted now, so that the camera still has a place to fly to if the boss goes
    // while the cover is opening.
    Pending pending{unitType, Engine::Ref<BasicUnit>(boss), boss ? boss->GetTransform().Position() : glm::vec3(0)};
    if (_running) {
        _waiting.push_back(pending);
        return;
    }
    Begin(pending);
}

void BossCutScene::Begin(Pending boss) {
    _running = true;
    Run(weak_from_this(), ++_run, boss).Forget();
}

// Static and given a weak pointer, so that a suspended introduction does not keep the cut scene
// alive. The strong pointer is confined to the inner block and is released before the wait.
Engine::Task<> BossCutScene::Run(std::weak_ptr<BossCutScene> self, int run, Pending boss) {
    Engine::Task<Engine::Ref<Engine::SceneObject>> opening;
    {
        auto scene = self.lock();
        if (!scene)
            co_return;
        scene->_soundService.PlayBossMusic();
        // Recorded before any flight, since this is where the sequence brings the camera back to.
        if (auto* camera = scene->_camera.Get())
            scene->_lastCameraLocalPosition = camera->GetTransform().LocalPosition();
        scene->_windowService.ClearUIRoot();
        opening = scene->_windowService.OpenAndReturn(WindowID::RaycastBlocker);
    }
    Engine::Ref<Engine::SceneObject> blocker;
    std::string failure;
    try {
        blocker = co_await opening;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    auto scene = self.lock();
    // If this is run 3 and Stop has raised the counter to 4 during the wait, the cover that
    // arrives now belongs to nobody and is destroyed here.
    if (!scene || scene->_run != run) {
        DestroyObject(blocker); // the level went on without this introduction
        co_return;
    }
    if (!blocker) {
        // Without its cover the introduction is not played: the game has not stopped yet and goes on.
        Engine::Log::Error("the boss introduction could not cover the screen: {}",
                           failure.empty() ? std::string("the blocker was not made") : failure);
        scene->Finish();
        co_return;
    }
    scene->_raycastBlocker = blocker;
    // The boss walked on while the cover opened; where it stands now is where the camera goes.
    if (auto* unit = boss.boss.Get())
        boss.lastSeen = unit->GetTransform().Position();
    scene->BuildSequence(boss.unitType, boss.lastSeen);
}

void BossCutScene::BuildSequence(UnitType unitType, glm::vec3 bossPosition) {
    // With a flight time of 2 seconds the game pauses at 1, the window is asked for at 3 and the
    // camera is back at 5, plus however long the window holds the sequence. Without a camera,
    // intervals of the same length keep that timing. The callbacks hold a plain this, which is why
    // the destructor kills the sequence.
    _bossSequence = Engine::Sequence::Create();
    _bossSequence.AppendInterval(BOSS_SPAWN_DELAY).AppendCallback([this] { PauseGame(); });
    if (_camera)
        _bossSequence.Append(Engine::Tween::Move(_camera, CameraTarget(bossPosition), _messageStartDelay));
    else
        _bossSequence.AppendInterval(_messageStartDelay);
    _bossSequence.AppendCallback([this, unitType] { OpenBossWindow(unitType); });
    if (_camera)
        _bossSequence.Append(Engine::Tween::LocalMove(_camera, _lastCameraLocalPosition, _messageStartDelay));
    else
        _bossSequence.AppendInterval(_messageStartDelay);
    _bossSequence.AppendCallback([this] { ResumeGame(); })
        .AppendCallback([this] { DestroyObject(_raycastBlocker); })
        .OnComplete([this] { Finish(); })
        .SetRealTime();
}

void BossCutScene::OpenBossWindow(UnitType unitType) {
    // The last two tempers of the ex are met without a window: the flight alone.
    if (unitType == UnitType::Ex2 || unitType == UnitType::Ex3)
        return;
    // Paused before the request, so the camera does not fly back while the window is still
    // opening. From here on, ContinueSequence has to be reached or the game stays stopped.
    _bossSequence.Pause();
    OpenWindow(weak_from_this(), _run, unitType).Forget();
}

Engine::Task<> BossCutScene::OpenWindow(std::weak_ptr<BossCutScene> self, int run, UnitType unitType) {
    Engine::Task<Engine::Ref<BossWindow>> opening;
    if (auto scene = self.lock())
        opening = scene->_windowService.OpenBossWindow(unitType);
    else
        co_return;
    Engine::Ref<BossWindow> window;
    std::string failure;
    try {
        window = co_await opening;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    auto scene = self.lock();
    if (!scene || scene->_run != run) {
        if (auto* stray = window.Get())
            stray->Owner().GetWorld().Destroy(&stray->Owner());
        co_return;
    }
    if (!window) {
        // The flight goes on without the window, so that the game is not left standing still.
        Engine::Log::Error("the introduction of the {} could not be shown: {}", NameOf(unitType),
                           failure.empty() ? std::string("its window was not made") : failure);
        scene->ContinueSequence();
        co_return;
    }
    scene->_bossWindow = window;
    // A shared pointer in the handler would let the window keep the cut scene alive. The plain one
    // is valid because the destructor detaches the handler.
    BossCutScene* raw = scene.get();
    scene->_windowHandler = window->OnBossPreviewComplete.Add([raw] { raw->ContinueSequence(); });
}

void BossCutScene::ContinueSequence() {
    DetachWindow();
    _bossSequence.Play();
}

void BossCutScene::DetachWindow() {
    if (_windowHandler == 0)
        return;
    if (auto* window = _bossWindow.Get())
        window->OnBossPreviewComplete.Remove(_windowHandler);
    _windowHandler = 0;
}

void BossCutScene::PauseGame() {
    _systemActions.PauseGame();
    _pausedGame = true;
}

void BossCutScene::ResumeGame() {
    // A clock stopped by something else is left alone.
    if (!_pausedGame)
        return;
    _pausedGame = false;
    _systemActions.ResumeGame();
}

void BossCutScene::Finish() {
    DestroyObject(_raycastBlocker);
    _raycastBlocker = {};
    _bossWindow = {};
    // Cleared before the event, so a listener may start another introduction at once; the loop
    // below then leaves the queue for that one's end.
    _running = false;
    OnCutSceneEnded.Raise();
    // The next boss in line; one that is gone meanwhile is not introduced.
    while (!_running && !_waiting.empty()) {
        Pending next = _waiting.front();
        _waiting.pop_front();
        if (next.boss)
            Begin(next);
    }
}

// Does not go through Finish, which would start the next boss in line.
void BossCutScene::Stop(bool resume) {
    // Makes any cover or window still being opened count as late, so its coroutine destroys it on
    // arrival.
    ++_run;
    _waiting.clear();
    _bossSequence.Kill();
    DetachWindow();
    if (auto* window = _bossWindow.Get())
        window->Owner().GetWorld().Destroy(&window->Owner());
    _bossWindow = {};
    if (resume)
        ResumeGame();
    // Without resume the debt is dropped too, so that no later call restarts the clock.
    _pausedGame = false;
    DestroyObject(_raycastBlocker);
    _raycastBlocker = {};
    if (_running) {
        _running = false;
        OnCutSceneEnded.Raise();
    }
}

} // namespace Quillmoor

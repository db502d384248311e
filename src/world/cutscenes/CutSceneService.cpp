/*
 * Stages a level's two kinds of cut scene: boss introductions, which it passes on to BossCutScene,
 * and the message that travels from a spawn point to the gates with the camera following. Init
 * must run for each level after the services are injected, as it finds the camera and builds the
 * boss cut scene from it. The message stops the game and is driven by nested real-time sequences,
 * which a held pointer speeds up. Whichever way it ends, the clock is given back through
 * ResumeAfterMessage. CleanUp undoes all of this and can be called repeatedly.
 */
#include "world/cutscenes/CutSceneService.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "units/ai/PathFinder.h"
#include "world/Gates.h"
#include "world/Stats.h"
#include "world/SystemActions.h"
#include "world/cutscenes/BossCutScene.h"
#include "world/input/BaseInput.h"
#include "world/input/MainCameraSettings.h"
#include "world/waves/EnemySpawnPoint.h"

namespace Quillmoor {

namespace {
constexpr float HeldSpeed = 2; // holding the pointer down
}

void CutSceneService::Describe(Engine::Fields<CutSceneService>& fields) {
    fields("_messagePrefab", &CutSceneService::_messagePrefab);
    fields("_destroyEffectPrefab", &CutSceneService::_destroyEffectPrefab);
    fields("_messageStartDelay", &CutSceneService::_messageStartDelay);
    fields("_startMessageMoveInterval", &CutSceneService::_startMessageMoveInterval);
    fields("_messageMoveDuration", &CutSceneService::_messageMoveDuration);
    fields("_cameraFollowDuration", &CutSceneService::_cameraFollowDuration);
    fields("_cameraEase", &CutSceneService::_cameraEase);
    fields("_messageEase", &CutSceneService::_messageEase);
    fields.Inject(&CutSceneService::Construct);
}

CutSceneService::CutSceneService() = default;
CutSceneService::~CutSceneService() = default;

void CutSceneService::Construct(SystemActions& systemActions, IWindowService& windowService,
                                ISceneContextService& sceneContextService,
                                IUpdateBehaviourService& updateBehaviourService, ISoundService& soundService) {
    _systemActions = &systemActions;
    _windowService = &windowService;
    _sceneContextService = &sceneContextService;
    _updateBehaviourService = &updateBehaviourService;
    _soundService = &soundService;
}

void CutSceneService::Init() {
    CleanUp(); // whatever the last level left running
    // The camera and its settings are looked up before the boss cut scene is made, because its
    // constructor takes them.
    _camera = Engine::Camera::Main();
    _cameraTransform =
        _camera ? Engine::Ref<Engine::SceneObject>(_camera->Owner()) : Engine::Ref<Engine::SceneObject>{};
    _cameraSettings = _sceneContextService->GetObjectFromScene<MainCameraSettings>();
    _bossCutScene = std::make_shared<BossCutScene>(*_windowService, *_systemActions, _cameraTransform,
                                                   _messageStartDelay, _cameraSettings, *_soundService);
    _deadHandler = Stats::OnPlayerDead.Add([this] { PlayerDead(); }, this);
}

void CutSceneService::StartBossCutScene(UnitType unitType, BasicUnit* boss) {
    if (!_bossCutScene) {
        Engine::Log::Warning("{}: a boss walked in before the level's cut scenes were set up", DebugName());
        return;
    }
    // The input goes back to its main state even when this boss has to wait behind another.
    if (auto* input = _sceneContextService->GetObjectFromScene<BaseInput>())
        input->SwitchToMainState();
    _bossCutScene->StartCutScene(unitType, boss);
}

// Heights are measured from where the camera is at the time of the call. StartMessageCutscene
// works out all its targets before the camera moves, so with the camera at height 12 and an offset
// of 2 the whole flight stays at 14 instead of climbing with each leg.
glm::vec3 CutSceneService::CameraTarget(glm::vec3 point) const {
    const glm::vec3 offset = _cameraSettings ? _cameraSettings->CamPositionOffset() : glm::vec3(0);
    const float y = _cameraTransform ? _cameraTransform->GetTransform().Position().y : point.y;
    return {point.x + offset.x, y + offset.y, point.z + offset.z};
}

void CutSceneService::StartMessageCutscene() {
    Gates* gates = _sceneContextService->GetObjectFromScene<Gates>();
    _spawnPoints.clear();
    for (const auto& point : _sceneContextService->GetSceneSpawnPoints())
        if (auto* spawn = dynamic_cast<EnemySpawnPoint*>(point.Get()))
            _spawnPoints.emplace_back(spawn);
    if (_spawnPoints.empty() || _messagePrefab.Empty()) {
        Engine::Log::Warning("{}: the level has no spawn point or no message to send", DebugName());
        return;
    }

    // The checks above return before the clock is touched; from here on, each early exit has to
    // call ResumeAfterMessage.
    _systemActions->PauseGame();
    _messagePausedGame = true;

    auto& world = GetWorld();
    Engine::SceneObject* made =
        Engine::Template::Load(_messagePrefab.Key())
            ->Instantiate(world, {nullptr, _spawnPoints.front()->GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    auto* finder = made->GetComponentInChildren<PathFinder>(true);
    if (!finder) {
        world.Destroy(made);
        ResumeAfterMessage();
        throw std::runtime_error("the message template carries no PathFinder");
    }
    _message = finder;

    // The spawn point with the fewest road points to the gates; the first of them on a tie.
    _path.clear();
    // The message itself is the probe: it is set down at each spawn point in turn and its
    // PathFinder is asked for the road from there.
    Engine::Transform& message = finder->GetTransform();
    for (const auto& point : _spawnPoints) {
        message.SetPosition(point->GetTransform().Position() + SpawnOffset);
        message.SetRotation(point->GetTransform().Rotation());
        std::vector<glm::vec3> path = finder->CalculatePath();
        // Fewer than two points means no road. Roads of 1, 7, 5 and 5 points select the third: the
        // first is skipped, and the last does not beat an equal count.
        if (path.size() >= 2 && (_path.empty() || path.size() < _path.size()))
            _path = std::move(path);
    }
    if (_path.empty()) {
        world.Destroy(made);
        _message = {};
        ResumeAfterMessage();
        Engine::Log::Warning("{}: no road leads from a spawn point to the gates; the message stays home", DebugName());
        return;
    }
    const glm::vec3 start = _path.front();
    // The message already stands on the first point, so a leg to it would only waste one move
    // duration.
    _path.erase(_path.begin());
    // Hidden while the camera flies in; a callback in the sequence shows it again.
    made->SetActive(false);
    message.SetPosition(start);
    message.SetRotation(glm::quat(1, 0, 0, 0)); // as it was made: its face to the camera, whichever road it takes

    // The closures hold references, because the message or the gates may be gone by the time a
    // callback runs.
    Engine::Ref<Engine::SceneObject> letter = *made;
    Engine::Ref<Gates> gate = gates;
    _messageSequence = Engine::Sequence::Create();
    if (_cameraTransform) {
        Engine::Ref<Engine::Camera> camera = _camera;
        const float fov = _cameraSettings ? _cameraSettings->PcFOV() : _camera->FieldOfView();
        _messageSequence.Append(Engine::Tween::Move(_cameraTransform, CameraTarget(start), _messageStartDelay))
            .Join(Engine::Tween::To<float>(
                _camera, [camera] { return camera->FieldOfView(); }, [camera](float v) { camera->SetFieldOfView(v); },
                fov, _messageStartDelay));
    } else {
        // Keeps the later steps at the same times when there is no camera to fly.
        _messageSequence.AppendInterval(_messageStartDelay);
    }
    _messageSequence
        .AppendCallback([letter] {
            if (auto* shown = letter.Get())
                shown->SetActive(true);
        })
        .AppendInterval(_startMessageMoveInterval)
        .AppendCallback([gate] {
            if (auto* open = gate.Get())
                open->OpenUnscaled();
        });

    _messageMoveSequence = Engine::Sequence::Create();
    for (glm::vec3 point : _path)
        _messageMoveSequence.Append(Engine::Tween::Move(letter, point, _messageMoveDuration).SetEase(_messageEase));
    // Runs when the message reaches the last point, even if the camera's own legs take longer and
    // are still going.
    _messageMoveSequence.AppendCallback([this] { EndSequence(); });
    _messageSequence.Append(_messageMoveSequence);

    _cameraMoveSequence = Engine::Sequence::Create();
    if (_cameraTransform)
        for (glm::vec3 point : _path)
            _cameraMoveSequence.Append(
                Engine::Tween::Move(_cameraTransform, CameraTarget(point), _cameraFollowDuration).SetEase(_cameraEase));
    // The camera sets off together with the message. With a start delay of 2 seconds and an
    // interval of 1, both begin at 3. Three remaining points at 0.5 seconds a leg bring the
    // message home at 4.5.
    _messageSequence.Insert(_messageStartDelay + _startMessageMoveInterval, _cameraMoveSequence);
    // Real time is needed because the game clock is stopped during the flight. Killing the
    // sequence also ends the per-frame speed check.
    _messageSequence.SetRealTime().OnKill([this] { DetachSpeedUp(); });

    _updateBehaviourService->UpdateEvent.Add(this, &CutSceneService::SpeedUpStep);
    _speedUpAttached = true;
}

// Runs on each update while attached and sets the scale afresh, so letting go brings the normal
// speed back on the next update.
void CutSceneService::SpeedUpStep() {
    const bool held = Engine::Input::GetMouseButton(Engine::MouseButton::Left) || Engine::Input::TouchCount() > 0;
    const float scale = held ? HeldSpeed : 1.0f;
    _messageSequence.SetRealTime(true).SetTimeScale(scale);
    _cameraMoveSequence.SetRealTime(true).SetTimeScale(scale);
}

void CutSceneService::DetachSpeedUp() {
    // Both the kill callback and CleanUp come here; the flag makes the second call do nothing.
    if (!_speedUpAttached)
        return;
    _speedUpAttached = false;
    if (_updateBehaviourService)
        _updateBehaviourService->UpdateEvent.Remove(this, &CutSceneService::SpeedUpStep);
}

void CutSceneService::EndSequence() {
    if (auto* message = _message.Get()) {
        auto& world = GetWorld();
        // Read before the message is destroyed, since the effect appears where it arrived.
        const glm::vec3 at = message->GetTransform().Position();
        if (!_destroyEffectPrefab.Empty()) {
            Engine::SceneObject* effect = Engine::Template::Load(_destroyEffectPrefab.Key())
                                              ->Instantiate(world, {nullptr, at, glm::quat(1, 0, 0, 0)});
            world.Destroy(effect, DestroyEffectLifetime);
        }
        world.Destroy(&message->Owner());
    }
    _message = {};
    ResumeAfterMessage();
}

void CutSceneService::ResumeAfterMessage() {
    // The flag lets this be called from any ending without resuming a game that the message did
    // not pause.
    if (!_messagePausedGame)
        return;
    _messagePausedGame = false;
    _systemActions->ResumeGame();
}

void CutSceneService::PlayerDead() {
    // The loss has stopped the clock for its window; an introduction still running must not start it again.
    if (_bossCutScene)
        _bossCutScene->Stop(false);
}

// Runs at the start of Init as well as on destruction, so it has to cope with nothing having been
// set up yet.
void CutSceneService::CleanUp() {
    if (_deadHandler != 0) {
        Stats::OnPlayerDead.Remove(_deadHandler);
        _deadHandler = 0;
    }
    if (_bossCutScene)
        _bossCutScene->Stop();
    // Killed before the message is destroyed, so that no tween goes on moving it.
    _messageSequence.Kill();
    DetachSpeedUp();
    if (auto* message = _message.Get())
        message->Owner().GetWorld().Destroy(&message->Owner());
    _message = {};
    // A level left in the middle of the message would otherwise keep its clock stopped.
    ResumeAfterMessage();
}

void CutSceneService::OnDestroy() {
    CleanUp();
    _bossCutScene.reset();
}

void RegisterCutSceneComponents() {
    Engine::ComponentRegistry::Instance().Register<CutSceneService>("CutSceneService");
}

} // namespace Quillmoor

#pragma once
// The level's two cut scenes, on the run's project object: the boss introductions, and the love letter that
// flies the shortest road to the gates the first time a level is won, with the camera following it. Both run on
// real time and stop the game while they play; holding the pointer down plays the letter's flight twice as fast.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "infrastructure/services/ICutSceneService.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class SceneObject;
class Template;
} // namespace Engine

namespace Quillmoor {

class BossCutScene;
class EnemySpawnPoint;
class ISceneContextService;
class ISoundService;
class IUpdateBehaviourService;
class IWindowService;
class MainCameraSettings;
class PathFinder;
class SystemActions;

class CutSceneService : public Engine::Component, public ICutSceneService {
public:
    static void Describe(Engine::Fields<CutSceneService>& fields);

    static constexpr glm::vec3 SpawnOffset{0, 0.25f, 0}; // above a spawn point, where the letter looks for roads
    static constexpr float DestroyEffectLifetime = 2.0f; // seconds

    CutSceneService();
    ~CutSceneService() override;

    void Construct(SystemActions& systemActions, IWindowService& windowService,
                   ISceneContextService& sceneContextService, IUpdateBehaviourService& updateBehaviourService,
                   ISoundService& soundService);

    void Init() override;
    void StartBossCutScene(UnitType unitType, BasicUnit* boss) override;
    void StartMessageCutscene() override;
    void CleanUp() override;

    BossCutScene* Boss() const { return _bossCutScene.get(); }
    const Engine::Sequence& MessageSequence() const { return _messageSequence; }
    Engine::Ref<PathFinder> Message() const { return _message; }
    /// The letter's road after its start point.
    const std::vector<glm::vec3>& Path() const { return _path; }
    bool SpeedUpAttached() const { return _speedUpAttached; }

protected:
    void OnDestroy() override;

private:
    void SpeedUpStep();
    void DetachSpeedUp();
    void EndSequence();
    void ResumeAfterMessage();
    void PlayerDead();
    glm::vec3 CameraTarget(glm::vec3 point) const;

    Engine::AssetKey<Engine::Template> _messagePrefab;
    Engine::AssetKey<Engine::Template> _destroyEffectPrefab;
    float _messageStartDelay = 2;          // seconds of the camera's first flight (both cut scenes)
    float _startMessageMoveInterval = 0.4; // seconds between the letter showing up and leaving
    float _messageMoveDuration = 0.5;      // seconds of the letter from one road point to the next
    float _cameraFollowDuration = 0.75;    // seconds of the camera from one road point to the next
    Engine::Ease _cameraEase = Engine::Ease::InOutSine;
    Engine::Ease _messageEase = Engine::Ease::Linear;

    SystemActions* _systemActions = nullptr;
    IWindowService* _windowService = nullptr;
    ISceneContextService* _sceneContextService = nullptr;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    ISoundService* _soundService = nullptr;

    Engine::Ref<Engine::SceneObject> _cameraTransform;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<MainCameraSettings> _cameraSettings;
    std::shared_ptr<BossCutScene> _bossCutScene;
    Engine::Sequence _messageSequence, _messageMoveSequence, _cameraMoveSequence;
    Engine::Ref<PathFinder> _message;
    std::vector<Engine::Ref<EnemySpawnPoint>> _spawnPoints;
    std::vector<glm::vec3> _path;
    bool _messagePausedGame = false;
    bool _speedUpAttached = false;
    Engine::HandlerId _deadHandler{};
};

/// The cut scenes' component types, for the project object.
void RegisterCutSceneComponents();

} // namespace Quillmoor

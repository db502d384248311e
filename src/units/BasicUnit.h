#pragma once
// Every unit on the field, enemy or defender: a behaviour-tree agent with a navigation agent, an animator and a
// health component. It grows in when it spawns, wears a health bar, turns smoothly toward what it fights and
// announces its coming and going to the unit registry.

#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/AttackDetails.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/services/ISoundService.h"
#include "units/ai/BTAgent.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class NavAgent;
class Template;
class Transform;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class AttackData;
class BaseUnitStaticData;
class HealthBar;
class HealthComponent;
class IAchievementsService;
class ISceneContextService;
class ITalentService;
class IUpdateBehaviourService;
class MoodUpdaterComponent;
class MoveData;

class BasicUnit : public BTAgent {
public:
    static void Describe(Engine::Fields<BasicUnit>& fields);
    BasicUnit();
    ~BasicUnit() override;

    void Inject(IAchievementsService& achievementsService, ISceneContextService& sceneContextService,
                IUpdateBehaviourService& updateService);

    /// Takes its parts from its object, makes its health bar and starts hearing damage, death and the frame.
    void Init() override;
    /// The unit's tree first, then its face.
    void Tick() override;
    /// Enemies.
    virtual void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService);
    /// Defenders: the maximum health gains the tower's upgraded Health stat.
    virtual void Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                           ISoundService& soundService, ITalentService& talentService);
    /// An empty tree, the agent on, the spawn news and the grow-in; each kind then adds its branch.
    virtual void OnSpawn();
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void OnDamageTaken(AttackDetails attackDetails);
    virtual void KilledInBattle();

    /// Turns toward the point about the vertical axis only, at the turning rate.
    void LookAt(glm::vec3 targetPosition);
    void ResetAngryTime();
    void CreateUnitHealthBar();
    void DoSpawnTween(float duration);

    float StoppingDistance() const { return _stoppingDistance; }
    EAiState CurrentState() const { return _currentEAiState; }
    void SetCurrentState(EAiState state) { _currentEAiState = state; }
    float AngryStartTime() const { return _angryStartTime; }
    void SetAngryStartTime(float time) { _angryStartTime = time; }

    Engine::NavAgent* Agent() const { return _agent; }
    Engine::Transform* CachedTransform() const { return _cachedTransform; }
    Engine::Animator* GetAnimator() const { return _animator; }
    HealthComponent* GetHealthComponent() const { return _healthComponent; }
    MoveData* GetMoveData() const { return _moveData.get(); }
    AttackData* GetAttackData() const { return _attackData.get(); }
    IUpdateBehaviourService* UpdateService() const { return _updateService; }
    ISoundService* SoundService() const { return _soundService; }
    IAchievementsService* AchievementsService() const { return _achievementsService; }
    ISceneContextService* SceneContextService() const { return _sceneContextService; }
    /// The bar it wears, while it wears one.
    HealthBar* GetHealthBar() const;

protected:
    void OnDestroy() override;
    /// The engine's destroy callback, for the kinds to extend: the despawn news, then Unsubscribe.
    virtual void OnUnitDestroyed();

    Engine::NavAgent* _agent = nullptr; // all on the unit's own object
    Engine::Transform* _cachedTransform = nullptr;
    Engine::Animator* _animator = nullptr;
    HealthComponent* _healthComponent = nullptr;

    glm::vec3 _particleOffset{0};
    float _scaleTweenDuration = 0.3f; // seconds of the grow-in
    Engine::AssetKey<Engine::Template> _deathParticles;
    Engine::Ref<Engine::SceneObject> _model;
    Engine::AssetKey<Engine::Template> _hpBar;
    std::vector<SoundClip> _pixelSounds;
    EAiState _currentEAiState = EAiState::Move;
    glm::vec3 _moveDirection{0};
    float _stoppingDistance = 0.75f;
    float _rotateSpeed = 2;
    MoodUpdaterComponent* _moodUpdaterComponent = nullptr;
    ISoundService* _soundService = nullptr;
    Engine::Tween _scaleTween;
    glm::vec3 _defaultModelScale{1};
    float _angryStartTime = -1000;
    std::unique_ptr<MoveData> _moveData;
    std::unique_ptr<AttackData> _attackData;
    IAchievementsService* _achievementsService = nullptr; // services outlive every scene
    ISceneContextService* _sceneContextService = nullptr;
    IUpdateBehaviourService* _updateService = nullptr;

private:
    Engine::Ref<HealthBar> _healthBar;
    bool _subscribed = false;
};

} // namespace Quillmoor

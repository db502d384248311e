#pragma once
// The chameleon tower: its tongue's tip flies to the closest enemy in range, hits it and snaps back, and then the
// tower waits out its attack interval. The head opens while there is a target and closes a while after losing
// it; with the head closed, the eyes wander. Higher grades carry kinds of the tongue that override its hit.

#include "towers/TowerEntity.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/TowerParts.h"

#include "engine/core/Coroutine.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/MetaStaticData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <memory>

namespace Quillmoor {

class BasicUnit;
class EnemyUnit;

/// The tongue attack.
class ChameleonDamageComponent : public AttackSpeedDamageComponent {
public:
    static constexpr float MIN_HIT_VALUE = 1.05f;         // distance at which the tip hits
    static constexpr float INCREASE_SPEED = 118;          // growth of the tongue per physics step
    static constexpr float MAX_TONGUE_SIZE = 24;          // largest local z scale
    static constexpr float TONGUE_DECREASE_TIME = 0.075f; // seconds

    static void Describe(Engine::Fields<ChameleonDamageComponent>& fields);

    virtual void InitComponent(float upgradedDamage, float upgradedCritChance, DamageType dataDamageType,
                               float dataAttackSpeed, int dataAbilityChance, float damageStackAmount,
                               ISoundService& soundService);
    virtual void DealDamage();

    void UpdateAttack(BasicUnit* target);
    void StartTongueAttack();
    void ProceedTongueAttack();
    void IncreaseTongue();
    void IncreaseTongueSize(float scaleAmount);
    bool CheckDistance() const;
    void DecreaseTongueSize();
    void FinishRoutine();
    void CheckAvailableTalent();
    void CheckTalentAbility(EnemyUnit* target);

    BasicUnit* Target() const;
    bool TongueIsDecreasing() const { return _tongueIsDecreasing; }
    bool Attacking() const { return _tongueAttackRoutine != 0; }
    float AttackCooldown() const { return _attackCooldown; }

protected:
    void OnDestroy() override;

    Engine::Ref<BasicUnit> _target;
    ISoundService* _soundService = nullptr; // services outlive every scene

private:
    Engine::Routine FlyToTarget();
    Engine::Routine TongueSizeRoutine();

    Engine::Ref<Engine::SceneObject> _tongue;
    Engine::Ref<Engine::SceneObject> _tongueEndPoint;
    Engine::Ref<Engine::SceneObject> _parentTower;
    SoundClip _shotSound;
    float _flySpeed = 27; // world units per second
    glm::vec3 _defaultTongueScale{1};
    glm::vec3 _defaultTongueEndPosition{0};
    Engine::Tween _sizeTweener;
    Engine::RoutineRunner::Id _tongueAttackRoutine = 0;
    Engine::RoutineRunner::Id _tongueSizeRoutine = 0;
    std::shared_ptr<DurationChanceTalentData> _talentData;
    float _attackCooldown = 0; // seconds; +infinity during an attack
    bool _tongueIsDecreasing = false;
};

/// The jaw, the head's turn back to rest, and the wandering eyes.
class ChameleonHeadAnimatorComponent : public TowerAnimComponent {
public:
    static constexpr float OPEN_HEAD_ANGLE = 45;      // degrees
    static constexpr float OPEN_HEAD_TIME = 0.175f;   // seconds
    static constexpr float RETURN_HEAD_DELAY = 1.25f; // seconds of game time

    static void Describe(Engine::Fields<ChameleonHeadAnimatorComponent>& fields);

    void Init();
    void OpenHead();
    void StartReturnHeadRoutine();
    void CloseHead();
    void RotateHeadToDefault();
    void DoEyeRotation();
    void DoLeftEyeRotation();
    void DoRightEyeRotation();
    void RotateEyesToDefaultPosition();
    void DropHeadCoroutine();
    bool InDefaultPosition() const;
    float OpenAnimTime() const { return OPEN_HEAD_TIME; }
    bool ReturnPending() const { return _returnHeadRoutine != 0; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine ReturnHeadRoutine();
    void WanderEye(bool left);

    Engine::Ref<Engine::SceneObject> _headOpen;
    Engine::Ref<Engine::SceneObject> _partToRotate;
    Engine::Ref<Engine::SceneObject> _lEye;
    Engine::Ref<Engine::SceneObject> _rEye;
    glm::vec2 _lEyeMinClamp{0}, _lEyeMaxClamp{0}, _rEyeMinClamp{0}, _rEyeMaxClamp{0}; // degrees
    glm::vec3 _rotateDefaultPosition{0}, _defaultRRotation{0}, _defaultLRotation{0};  // degrees
    Engine::RoutineRunner::Id _returnHeadRoutine = 0;
    bool _jawOpening = false;    // the jaw is open or on its way open
    bool _eyesReturning = false; // the eyes are tweening back to rest, not wandering
    Engine::Tween _headOpenCloseTweener, _headRotateTweener, _rEyeRotationTweener, _lEyeRotationTweener;
};

class ChameleonTower : public TowerEntity {
public:
    static constexpr float FIND_ROAD_RANGE = 2.25f;

    static void Describe(Engine::Fields<ChameleonTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void Tick() override;
    void ChangeActiveStateFromVirus(bool active) override;

    void UpdateHeadAnimation();
    void UpdateTargetFollow();

    ClosestTargetDetectComponent* Detector() const { return _detectComponent.Get(); }
    ChameleonDamageComponent* Tongue() const { return _damageComponent.Get(); }
    ChameleonHeadAnimatorComponent* Head() const { return _headAnimatorComponent.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _rotationMesh;
    Engine::Ref<TargetFollowerComponent> _followerComponent;
    Engine::Ref<ClosestTargetDetectComponent> _detectComponent;
    Engine::Ref<ChameleonDamageComponent> _damageComponent;
    Engine::Ref<ChameleonHeadAnimatorComponent> _headAnimatorComponent;
};

} // namespace Quillmoor

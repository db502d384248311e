#pragma once
// The spam-control family's beam grades: instead of bursts of projectiles the tower holds one continuous beam
// on the closest enemy in range. A moment after a new target is chosen the beam switches on and deals a quarter
// of the tower's damage four times a second. Without a target the head patrols, looking about. The top grade's
// head opens while it shoots, and its flash sends enemies near it back along their road for a while.

#include "towers/TowerEntity.h"
#include "towers/beam/FlashComponent.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/TowerParts.h"
#include "towers/spam/SpamControlTower.h"
#include "units/BasicUnit.h"

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Quillmoor {

class SpamBeamTowerShootComponent;
class DurationChanceTalentData;

/// The beam itself, on a child object of the tower that is switched off while the tower is not shooting.
class Laser : public Engine::Component {
public:
    static constexpr float HitInterval = 0.25f; // seconds between hits

    static void Describe(Engine::Fields<Laser>& fields);

    void Init(Engine::Transform* shooterPoint, SpamBeamTowerShootComponent* shooter, ITalentService* talentService,
              ISoundService* soundService, SoundClip shotSound, IAchievementsService* achievementsService);
    void Activate(BasicUnit* targetToShoot);
    void HitTarget(BasicUnit* enemy);
    void DrawLine();
    void CheckAvailableTalent(ITalentService* talentService);
    void CheckTalentAbility(BasicUnit* target);

    Engine::LineRenderer* Line() const { return _lineRenderer.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine LaserShooting(Engine::Ref<BasicUnit> target);
    Engine::Routine LaserVFXAndSFX(Engine::Ref<BasicUnit> target);
    void StopHitParticles();
    // Every beam shares one sound loop that counts its users: a beam takes it once and gives it back once.
    void HoldLoop();
    void ReleaseLoop();

    Engine::AssetKey<Engine::Template> _hitParticlesPrefab;
    float _radius = 0.1f;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Transform* _startPoint = nullptr;
    Engine::Ref<BasicUnit> _targetTransform;
    Engine::Ref<SpamBeamTowerShootComponent> _shooter;
    Engine::Ref<Engine::ParticleSystem> _hitParticles;
    std::shared_ptr<DurationChanceTalentData> _talentData;
    Quillmoor::AttackDetails _burnDetails;
    ISoundService* _soundService = nullptr;
    SoundClip _shotSound;
    IAchievementsService* _achievementsService = nullptr;
    bool _holdingLoop = false;
};

/// Aims the beam: a new target switches it off, and on again after the shoot delay.
class SpamBeamTowerShootComponent : public DealDamageComponent {
public:
    static void Describe(Engine::Fields<SpamBeamTowerShootComponent>& fields);

    void InitComponent(float damage, float critChance, Quillmoor::DamageType damageType, ISoundService& soundService);
    void StartAttack(BasicUnit* targetToShoot);
    void StopAttack();
    void StartShootingTarget(BasicUnit* targetToShoot);

    BasicUnit* CurrentTarget() const { return _currentTarget.Get(); }
    Laser* Beam() const { return _laserBeam.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Routine StartShooting(Engine::Ref<BasicUnit> targetToShoot);
    void SetBeamActive(bool active);

    SoundClip _shotSound;
    float _shootDelay = 0.3f;
    Engine::Ref<Laser> _laserBeam;
    Engine::Ref<Engine::SceneObject> _legBeam;
    Engine::Ref<Engine::SceneObject> _shootPoint;
    Engine::Ref<BasicUnit> _currentTarget;
    ISoundService* _soundService = nullptr;
};

/// The head's idle patrol: level it, then turn to a random heading every few seconds.
class SpamBeamControlAnimComponent : public TowerAnimComponent {
public:
    static void Describe(Engine::Fields<SpamBeamControlAnimComponent>& fields);

    void PlayIdleAnimation();
    void RotateTowerHead();
    void KillAllTweeners();
    int LastHeading() const { return _randomNumber; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _partToRotate;
    Engine::Tween _returnLookTween;
    Engine::Sequence _idleAnimTween;
    Engine::Sequence _partrollingSequence;
    int _randomNumber = 0;
};

class SpamBeamBaseTower : public TowerEntity {
public:
    static void Describe(Engine::Fields<SpamBeamBaseTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void ChangeActiveStateFromVirus(bool active) override;

    void StartAttackTarget(BasicUnit* target);
    void StopShooting();

    bool IsShooting() const { return _isShooting; }
    SpamBeamTowerShootComponent* Shooter() const { return _shootComponent.Get(); }
    ClosestTargetDetectComponent* Detector() const { return _detectComponent.Get(); }
    SpamBeamControlAnimComponent* Patrol() const { return _animComponent.Get(); }

protected:
    Engine::Ref<SpamBeamTowerShootComponent> _shootComponent;
    Engine::Ref<ClosestTargetDetectComponent> _detectComponent;
    Engine::Ref<SpamBeamControlAnimComponent> _animComponent;
    Engine::Ref<SpamTargetFollowerComponent> _followerComponent;
    bool _isShooting = false;
};

/// The plain beam tower, without an opening head.
class SpamBeamTower : public SpamBeamBaseTower {
public:
    static void Describe(Engine::Fields<SpamBeamTower>& fields);
    void Tick() override;
};

/// The beam tower whose head opens while it shoots; with a flash it also sends nearby enemies back now and then.
class SpamBeamAnimatedTower : public SpamBeamBaseTower {
public:
    static void Describe(Engine::Fields<SpamBeamAnimatedTower>& fields);
    SpamBeamAnimatedTower();

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void Tick() override;
    void ChangeActiveStateFromVirus(bool active) override;

    FlashComponent* Flash() const { return _flashComponent.Get(); }

private:
    void SetOpen(bool open);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<FlashComponent> _flashComponent;
    int Open; // the animator's "Open" parameter
};

} // namespace Quillmoor

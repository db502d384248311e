#pragma once
// The threshold tower: a closed container that opens when enemies come near, throws heavy projectiles at a
// random enemy in range, may stun it, and splashes the enemies around the impact. Its animations rearm it.

#include "towers/TowerEntity.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/TowerParts.h"

#include "engine/core/Coroutine.h"
#include "engine/physics/Layers.h"

namespace Engine {
class Animator;
}

namespace Quillmoor {

class EnemyUnit;
struct ProjectileHitDetails;

/// Aims at a random unit within range and keeps it until it leaves; the lid opens a little farther out.
class TrashholdDetectComponent : public DetectComponent {
public:
    static constexpr float TRASH_OPEN_RANGE_RATIO = 2.35f; // added to the detection range

    static void Describe(Engine::Fields<TrashholdDetectComponent>& fields);
    void Tick() override;
    float TrashOpenRange() const { return _detectRange + TRASH_OPEN_RANGE_RATIO; }
    bool HasFarTarget();
};

class TrasholdShootComponentBase : public ProjectileShootComponent {
public:
    static void Describe(Engine::Fields<TrasholdShootComponentBase>& fields);

    void InitComponent(float damage, float critChance, Quillmoor::DamageType damageType, float fireRate,
                       float timeBtwShots, float aoeDamageRange, float aoeDamageRatio, float stunTime, float stunChance,
                       Engine::LayerMask whatIsDamageable, ISoundService& soundService);
    /// The rearm, called by the tower's animations.
    void ResetCountdown();
    void StartShooting(EnemyUnit* target);
    bool IsCanShoot() const { return _fireCountdown <= 0; }
    void Tick();
    void OnTargetHit(ProjectileHitDetails hitDetails);

    const Quillmoor::AttackDetails& AoeAttackDetails() const { return _aoeAttackDetails; }
    float TimeBtwShots() const { return _timeBtwShots; }

protected:
    void OnEnable() override;
    virtual Engine::Routine Shooting(Engine::Ref<EnemyUnit> targetToShoot) = 0;
    /// A random shot clip and one projectile from that fire point towards the target.
    void ThrowFrom(size_t firePoint, EnemyUnit& target);

    float _animationTime = 0;
    Quillmoor::AttackDetails _aoeAttackDetails;
    float _aoeDamageRange = 0;
    float _aoeDamageRatio = 0;
    float _stunTime = 0;
    float _stunChance = 0;
    float _timeBtwShots = 0.25f;
    Engine::LayerMask _whatIsDamageable = 0;
};

/// One projectile per attack from the first fire point; rearms itself.
class TrasholdBallisticShootComponent : public TrasholdShootComponentBase {
public:
    static void Describe(Engine::Fields<TrasholdBallisticShootComponent>& fields);

protected:
    Engine::Routine Shooting(Engine::Ref<EnemyUnit> targetToShoot) override;
};

/// One projectile from every fire point, a fixed time apart; the attack animation rearms it.
class TrasholdShootComponent : public TrasholdShootComponentBase {
public:
    static void Describe(Engine::Fields<TrasholdShootComponent>& fields);

protected:
    Engine::Routine Shooting(Engine::Ref<EnemyUnit> targetToShoot) override;
};

class TrashholdAnimator : public TowerAnimComponent {
public:
    static void Describe(Engine::Fields<TrashholdAnimator>& fields);
    void OpenTower();
    void CloseTower();
    void DoAttackAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Animator* _animator = nullptr; // on this object
};

class TrasholdTowerEntity : public TowerEntity {
public:
    enum class State { Init = 0, Closed = 1, Opened = 2, Attack = 3 };

    static void Describe(Engine::Fields<TrasholdTowerEntity>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void Tick() override;

    State CurrentState() const { return _currentState; }
    TrasholdShootComponentBase* Shooter() const { return _shootComponent.Get(); }
    TrashholdDetectComponent* Detector() const { return _detectComponent.Get(); }

private:
    void TryAttack(BasicUnit* target);
    void Close();

    Engine::Ref<TrasholdShootComponentBase> _shootComponent;
    Engine::Ref<TrashholdDetectComponent> _detectComponent;
    Engine::Ref<TrashholdAnimator> _trashholdAnimator;
    State _currentState = State::Init;
};

} // namespace Quillmoor

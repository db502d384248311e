/*
 * Drives the tower through waiting shut, opening and attacking, one state step per Tick. The tower
 * asks the detector who is near and who is the current target, and hands that target to the
 * shooter, which may throw once its countdown is at or below zero. That countdown is the gate
 * between them: infinity blocks shooting, ResetCountdown sets a finite wait, and the shooter's
 * Tick wears it down. A thrown projectile reports back to OnTargetHit, which deals the direct
 * damage, the stun and the splash. Construct passes the stats on through the component references
 * that Init looks up, so those have to be set by then.
 */
#include "towers/trashold/TrasholdTower.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "towers/projectiles/Projectile.h"
#include "units/IDamageable.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <glm/geometric.hpp>

#include <limits>
#include <stdexcept>

namespace Quillmoor {

namespace {
// The function-local static hashes the name on the first call and reuses the result afterwards.
int IdleHash() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}
int AttackHash() {
    static const int hash = Engine::Animator::StringToHash("Attack");
    return hash;
}
} // namespace

// ---- detection ----

void TrashholdDetectComponent::Describe(Engine::Fields<TrashholdDetectComponent>& fields) {
    fields.Base<DetectComponent>();
}

// A target that has left the range is dropped in one Tick and replaced in a later one at the
// earliest, so there is at least one step without a target in between.
void TrashholdDetectComponent::Tick() {
    DetectComponent::Tick();
    BasicUnit* target = _currentUnitTarget.Get();
    if (!target) {
        const auto& candidates = DetectTargetsInRange(_detectRange);
        // The emptiness check comes first because there is no valid index to draw from an empty
        // list. With 3 candidates the index has to be 0, 1 or 2, so the upper bound must stay
        // excluded.
        if (!candidates.empty())
            _currentUnitTarget = candidates[size_t(Engine::Random::Game().Range(0, int(candidates.size())))];
    } else if (!IsTargetCloseEnough(target->GetTransform().Position())) {
        _currentUnitTarget = nullptr;
    }
}

// Looks wider than the targeting in Tick: a detection range of 5 gives 7.35 here. An enemy at 6
// therefore opens the tower before it can be aimed at.
bool TrashholdDetectComponent::HasFarTarget() {
    return !DetectTargetsInRange(TrashOpenRange()).empty();
}

// ---- shooting ----

void TrasholdShootComponentBase::Describe(Engine::Fields<TrasholdShootComponentBase>& fields) {
    fields.Base<ProjectileShootComponent>();
    fields("_animationTime", &TrasholdShootComponentBase::_animationTime);
    fields("_timeBtwShots", &TrasholdShootComponentBase::_timeBtwShots);
    // Publishes the rearm by name for the animations. TrasholdShootComponent does not call it from
    // its own Shooting, so it stays blocked after a volley until this action runs.
    fields.Action("ResetCountdown", &TrasholdShootComponentBase::ResetCountdown);
}

// Leaves the countdown alone, so a new fire rate takes effect at the next ResetCountdown.
void TrasholdShootComponentBase::InitComponent(float damage, float critChance, Quillmoor::DamageType damageType,
                                               float fireRate, float timeBtwShots, float aoeDamageRange,
                                               float aoeDamageRatio, float stunTime, float stunChance,
                                               Engine::LayerMask whatIsDamageable, ISoundService& soundService) {
    _attackSpeed = fireRate;
    _baseAttackSpeed = fireRate;
    _attackDetails = {};
    _attackDetails.DamageAmount = damage;
    _attackDetails.CritChance = critChance;
    _attackDetails.DamageType = damageType;
    _basicDamage = damage;
    _stunTime = stunTime;
    _stunChance = stunChance;
    _aoeDamageRange = aoeDamageRange;
    _aoeDamageRatio = aoeDamageRatio;
    _timeBtwShots = timeBtwShots;
    _whatIsDamageable = whatIsDamageable;
    _soundService = &soundService;
    // Copied only after the direct hit's details are filled in, so the splash shares the damage
    // type. Its crit chance is then zeroed and its amount scaled: 40 damage at a ratio of 0.5
    // splashes for 20.
    _aoeAttackDetails = _attackDetails;
    _aoeAttackDetails.CritChance = 0;
    _aoeAttackDetails.DamageAmount = damage * aoeDamageRatio;
}

// Subtracting frame time from infinity leaves infinity, so Tick cannot wear this block down.
// Enabling the component again blocks it again.
void TrasholdShootComponentBase::OnEnable() {
    // Nothing is thrown before the opening animation rearms the tower.
    _fireCountdown = std::numeric_limits<float>::infinity();
}

// Takes the time the attack itself uses out of the interval. At 0.5 attacks per second, with three
// fire points 0.25 s apart and an animation time of 0.4, the wait is 2 - 0.5 - 0.4 = 1.1 s. A
// result of zero or less means the next shot is allowed at once.
void TrasholdShootComponentBase::ResetCountdown() {
    _fireCountdown = 1.0f / _attackSpeed;
    // Three throws have two gaps between them; other fire point counts get no such deduction.
    if (_firePoints.size() == 3)
        _fireCountdown -= 2 * _timeBtwShots;
    _fireCountdown -= _animationTime;
}

void TrasholdShootComponentBase::StartShooting(EnemyUnit* target) {
    StartCoroutine(Shooting(Engine::Ref<EnemyUnit>(target)));
}

void TrasholdShootComponentBase::Tick() {
    _fireCountdown -= Engine::Time::DeltaTime();
}

// The sound plays before the fire point and prefab are checked, so a missing one silences the
// throw but not the clip.
void TrasholdShootComponentBase::ThrowFrom(size_t firePoint, EnemyUnit& target) {
    if (_soundService && !_shotSounds.empty()) {
        _randomNumber = Engine::Random::Cosmetic().Range(0, int(_shotSounds.size()));
        _soundService->PlaySound(_shotSounds[size_t(_randomNumber)]);
    }
    if (firePoint >= _firePoints.size() || _projectilePrefab.Empty())
        return;
    Engine::SceneObject* point = _firePoints[firePoint].Get();
    if (!point)
        return;
    const Engine::Transform& at = point->GetTransform();
    auto* projectile =
        Engine::Pool::Spawn<Projectile>(_projectilePrefab, Engine::Placement{nullptr, at.Position(), at.Rotation()});
    if (!projectile)
        return;
    // The projectile may still be flying when this component is gone. The callback holds a Ref
    // instead of a bare this, and a hit that arrives too late is simply dropped.
    Engine::Ref<TrasholdShootComponentBase> self = this;
    projectile->SeekTarget(&target.Owner(), [self](ProjectileHitDetails hitDetails) {
        if (auto* shooter = self.Get())
            shooter->OnTargetHit(hitDetails);
    });
}

void TrasholdShootComponentBase::OnTargetHit(ProjectileHitDetails hitDetails) {
    const Engine::Transform* hitTransform = nullptr;
    if (IDamageable* target = hitDetails.Target) {
        auto* component = dynamic_cast<Engine::Component*>(target);
        // Taken before the damage is dealt, because the hit may kill the unit. The stun below then
        // goes through the Ref and reaches only a unit that is still there.
        Engine::Ref<EnemyUnit> enemy = component ? component->Owner().GetComponent<EnemyUnit>() : nullptr;
        hitTransform = component ? &component->Owner().GetTransform() : nullptr;
        target->TakeDamage(_attackDetails);
        if (EnemyUnit* alive = enemy.Get())
            if (StunComponent* stun = alive->GetStunComponent())
                stun->Stun(_stunChance, _stunTime);
    }
    // Walk a copy: a kill takes the unit out of the registry.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    // Gathers first and damages afterwards. Each splash hit can remove units, so the raw pointers
    // are turned into Refs while still good and checked again before each hit.
    std::vector<Engine::Ref<EnemyUnit>> around;
    for (EnemyUnit* enemy : enemies) {
        // Keeps the unit that took the full hit from being splashed too. The transform is compared
        // by address only, never read through. If nothing was hit directly it is null and excludes
        // nobody.
        if (!enemy || &enemy->GetTransform() == hitTransform)
            continue;
        // Measured from where the projectile struck, with the edge included: at a range of 2, an
        // enemy exactly 2 away is splashed.
        if (glm::distance(enemy->GetTransform().Position(), hitDetails.ProjectilePosition) <= _aoeDamageRange)
            around.emplace_back(enemy);
    }
    for (auto& ref : around)
        if (EnemyUnit* enemy = ref.Get())
            if (IDamageable* damageable = enemy->Damageable())
                damageable->TakeDamage(_aoeAttackDetails);
}

void TrasholdBallisticShootComponent::Describe(Engine::Fields<TrasholdBallisticShootComponent>& fields) {
    fields.Base<TrasholdShootComponentBase>();
}

// Rearms even when the target is already gone, so a lost throw still costs a full wait.
Engine::Routine TrasholdBallisticShootComponent::Shooting(Engine::Ref<EnemyUnit> targetToShoot) {
    if (EnemyUnit* target = targetToShoot.Get())
        ThrowFrom(0, *target);
    ResetCountdown();
    co_await Engine::NextFrame();
}

void TrasholdShootComponent::Describe(Engine::Fields<TrasholdShootComponent>& fields) {
    fields.Base<TrasholdShootComponentBase>();
}

Engine::Routine TrasholdShootComponent::Shooting(Engine::Ref<EnemyUnit> targetToShoot) {
    // Holds off further attacks while the volley runs, and beyond it until ResetCountdown is
    // called, also when the loop ends early.
    _fireCountdown = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _firePoints.size(); ++i) {
        // Looked up anew for each throw, since the target may die during the wait; the rest of the
        // volley is then dropped.
        EnemyUnit* target = targetToShoot.Get();
        if (!target)
            co_return;
        ThrowFrom(i, *target);
        co_await Engine::Seconds(_timeBtwShots);
    }
}

// ---- animation ----

void TrashholdAnimator::Describe(Engine::Fields<TrashholdAnimator>& fields) {
    fields.Base<TowerAnimComponent>();
}

void TrashholdAnimator::Awake() {
    _animator = Owner().GetComponent<Engine::Animator>();
}

void TrashholdAnimator::OnDestroy() {
    StopAllCoroutines();
}

void TrashholdAnimator::OpenTower() {
    if (_animator && _animator->HasController())
        _animator->SetBool(IdleHash(), false);
}

void TrashholdAnimator::CloseTower() {
    if (_animator && _animator->HasController())
        _animator->SetBool(IdleHash(), true);
}

void TrashholdAnimator::DoAttackAnimation() {
    if (_animator && _animator->HasController())
        _animator->SetTrigger(AttackHash());
}

// ---- the tower ----

void TrasholdTowerEntity::Describe(Engine::Fields<TrasholdTowerEntity>& fields) {
    fields.Base<TowerEntity>();
}

void TrasholdTowerEntity::Init() {
    TowerEntity::Init();
    // Looked up by the base type, so either kind of shooter can sit on the object.
    _shootComponent = Owner().GetComponent<TrasholdShootComponentBase>();
    _detectComponent = Owner().GetComponent<TrashholdDetectComponent>();
    _trashholdAnimator = Owner().GetComponent<TrashholdAnimator>();
}

void TrasholdTowerEntity::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                    ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<BasicTrasholdStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a threshold tower needs a threshold record");
    // Damage, crit chance and stun chance come from the boosted stats; range, attack speed, splash
    // and stun time are read straight from the record.
    const StatExtensions::TrasholdStats stats = StatExtensions::UpgradedTrasholdStats(*record, statsBoost);
    if (auto* detector = _detectComponent.Get())
        detector->Construct(record->Range(), record->WhatCanBeDetected());
    if (auto* shooter = _shootComponent.Get())
        shooter->InitComponent(stats.Damage, stats.CritChance, record->DamageType(), record->AttackSpeed(),
                               record->TimeBtwShots(), record->AoeDamageRange(), record->AoeDamageRatio(),
                               record->StunTime(), stats.StunChance, record->WhatCanBeDetected(), soundService);
}

void TrasholdTowerEntity::TowerReady() {
    TowerEntity::TowerReady();
    Close();
}

void TrasholdTowerEntity::Close() {
    if (auto* anim = _trashholdAnimator.Get())
        anim->CloseTower();
    _currentState = State::Closed;
}

void TrasholdTowerEntity::TryAttack(BasicUnit* target) {
    auto* shooter = _shootComponent.Get();
    if (!shooter || !shooter->IsCanShoot())
        return;
    shooter->StartShooting(dynamic_cast<EnemyUnit*>(target));
    // The animation starts only together with an attack, and it is what rearms the volley shooter.
    if (auto* anim = _trashholdAnimator.Get())
        anim->DoAttackAnimation();
}

// With a detection range of 5, an enemy within 7.35 opens the tower, one within 5 can be attacked,
// and the tower shuts once nobody is left within 7.35.
void TrasholdTowerEntity::Tick() {
    auto* detector = _detectComponent.Get();
    auto* shooter = _shootComponent.Get();
    if (!detector || !shooter)
        return;
    switch (_currentState) {
    case State::Init:
        return;
    // Neither detector nor shooter is ticked here, so the countdown stands still while the tower
    // is shut.
    case State::Closed:
        if (detector->HasFarTarget()) {
            if (auto* anim = _trashholdAnimator.Get())
                anim->OpenTower();
            _currentState = State::Opened;
        }
        return;
    case State::Opened: {
        detector->Tick();
        shooter->Tick();
        const bool far = detector->HasFarTarget();
        BasicUnit* target = detector->CurrentUnitTarget();
        if (far && target) {
            TryAttack(target);
            _currentState = State::Attack;
        } else if (!far) {
            Close();
        }
        return;
    }
    case State::Attack: {
        shooter->Tick();
        detector->Tick();
        // Losing the target does not shut the tower while others remain in the outer range; it
        // stays in this state and waits for a new pick.
        if (BasicUnit* target = detector->CurrentUnitTarget())
            TryAttack(target);
        else if (!detector->HasFarTarget())
            Close();
        return;
    }
    }
}

} // namespace Quillmoor

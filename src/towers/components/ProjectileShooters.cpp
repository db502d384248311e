/*
 * Fires bursts of homing projectiles, one fire point per shot, and settles their hits.
 * UpdateAttack runs the countdown and starts Shoot as a coroutine; the countdown stays infinite
 * until that routine ends and calls ResetCountdown, so bursts never overlap. Each projectile
 * carries a ShotContext, copied at launch, into ResolveHit, which can therefore finish a hit after
 * the shooter is gone.
 */
#include "towers/components/ProjectileShooters.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ITalentService.h"
#include "towers/projectiles/Projectile.h"
#include "units/IDamageable.h"
#include "units/effects/BurnComponent.h"
#include "units/enemies/EnemyUnit.h"

#include <algorithm>

namespace Quillmoor {

void BurstShootComponent::InitComponent(float damage, float critChance, Quillmoor::DamageType damageType,
                                        float fireRate, float timeBtwShots, int burstShotCount,
                                        ISoundService& soundService) {
    // Overwrites the current speed and attack as well as their bases, so boosts applied earlier
    // are lost and have to be applied after this call.
    _attackSpeed = fireRate;
    _baseAttackSpeed = fireRate;
    _attackDetails = {};
    _attackDetails.DamageAmount = damage;
    _attackDetails.CritChance = critChance;
    _attackDetails.DamageType = damageType;
    _basicDamage = damage;
    _timeBtwShots = timeBtwShots;
    // Shoot uses the shot number as an index into the fire points, so the count may not exceed
    // them: 5 shots asked of 3 points become 3.
    _burstShotCount = std::clamp(burstShotCount, 0, int(_firePoints.size()));
    _soundService = &soundService;
    // Cleared first, so that a repeated call without the talent does not keep the old one. The
    // lookup needs the talent service, so Construct has to run before this.
    _talentData = nullptr;
    std::shared_ptr<DurationChanceTalentData> talent;
    if (_talentService && _talentService->HasTalent(TalentID::FIRE_EYE, talent) && talent) {
        _talentData = talent;
        _burnDamage = talent->TalentValue;
    }
}

void BurstShootComponent::UpdateAttack(EnemyUnit* targetToShoot) {
    if (_fireCountdown < 0) {
        StartShooting(targetToShoot);
    }
    // Subtracting from infinity leaves infinity, so this line cannot end the wait while a burst is
    // running.
    _fireCountdown -= Engine::Time::DeltaTime();
}

void BurstShootComponent::StartShooting(EnemyUnit* targetToShoot) {
    // Before the burst starts: a burst of no shots ends at once and sets the next countdown itself.
    _fireCountdown = std::numeric_limits<float>::infinity();
    StartCoroutine(Shoot(Engine::Ref<EnemyUnit>(targetToShoot)));
}

void BurstShootComponent::ResetCountdown() {
    // At 2 attacks per second and 0.1 s between shots, three fire points give 0.5 - 0.2 = 0.3 s.
    // The attack speed is read here, so a boost gained during a burst already shortens the wait
    // that follows it.
    _fireCountdown = 1.0f / _attackSpeed;
    if (_firePoints.size() == 3)
        _fireCountdown -= 2 * _timeBtwShots;
}

Engine::Routine BurstShootComponent::Shoot(Engine::Ref<EnemyUnit> target) {
    for (int i = 0; i < _burstShotCount; ++i) {
        // Looked up again for every shot, because the enemy may be destroyed during the waits
        // between them.
        EnemyUnit* enemy = target.Get();
        if (!enemy) {
            // The target died mid-burst: the burst keeps the length of a full one, so that a dying target never
            // makes the tower fire faster. The shots left unfired add their spacing to the usual countdown.
            ResetCountdown();
            // With 3 shots 0.1 s apart and the target lost before the second, i is 1: 0.1 s has
            // passed and 0.2 s is added, which equals the 0.3 s of a full burst.
            _fireCountdown += float(_burstShotCount - i) * _timeBtwShots;
            co_return;
        }
        PlayShotSound();
        Engine::SceneObject* firePoint = _firePoints[size_t(i)].Get();
        if (firePoint && !_projectilePrefab.Empty()) {
            const Engine::Transform& at = firePoint->GetTransform();
            auto* projectile = Engine::Pool::Spawn<Projectile>(
                _projectilePrefab, Engine::Placement{nullptr, at.Position(), at.Rotation()});
            if (projectile) {
                ShotContext shot = MakeShotContext();
                // The callback captures the copied context and not this component, since the tower
                // can be destroyed while the projectile is in flight.
                projectile->SeekTarget(&enemy->Owner(),
                                       [shot](ProjectileHitDetails hitDetails) { ResolveHit(shot, hitDetails); });
            }
        }
        // Reached even if no projectile was spawned, so a missing fire point changes neither the
        // rhythm nor the shot numbers passed on.
        OnShot(i);
        co_await Engine::Seconds(_timeBtwShots);
    }
    ResetCountdown();
}

void BurstShootComponent::PlayShotSound() {
    if (_shotSounds.empty() || !_soundService)
        return;
    _randomNumber = Engine::Random::Cosmetic().Range(0, int(_shotSounds.size()));
    _soundService->PlaySound(_shotSounds[size_t(_randomNumber)]);
}

BurstShootComponent::ShotContext BurstShootComponent::MakeShotContext() {
    return ShotContext{this, _attackDetails, _burnDamage, _talentData, _achievementsService};
}

void BurstShootComponent::OnTargetHit(ProjectileHitDetails hitDetails) {
    ResolveHit(MakeShotContext(), hitDetails);
}

void BurstShootComponent::ResolveHit(const ShotContext& shot, ProjectileHitDetails hitDetails) {
    const BurstShootComponent* shooter = shot.shooter.Get();
    // A living shooter lends its present attack, so a boost that changed during the flight counts;
    // otherwise the values from launch apply. Burn damage and talent come from launch in both
    // cases.
    const Quillmoor::AttackDetails attack = shooter ? shooter->_attackDetails : shot.attack;
    IDamageable* target = hitDetails.Target;
    // Read the enemy before the hit: a kill may take it away.
    auto* damaged = dynamic_cast<Engine::Component*>(target);
    EnemyUnit* enemy = damaged ? damaged->Owner().GetComponent<EnemyUnit>() : nullptr;
    Engine::Ref<EnemyUnit> enemyRef = enemy;
    if (target)
        target->TakeDamage(attack);

    if (shot.talentData && DataExtensions::CheckRandomHit(shot.talentData->TriggerChance)) {
        // Read again through the weak reference, which is empty if the hit destroyed the enemy. An
        // empty one is not spared: no burn starts, but the achievement still advances. A boss gets
        // neither.
        EnemyUnit* burning = enemyRef.Get();
        const bool spared = burning && burning->IsBoss();
        if (!spared) {
            if (burning && burning->GetBurnComponent()) {
                Quillmoor::AttackDetails burn;
                burn.DamageAmount = shot.burnDamage;
                burn.CritChance = 0;
                burn.DamageType = DamageType::Fire;
                burning->GetBurnComponent()->StartBurning(burn, shot.talentData->Duration);
            }
            if (shot.achievementsService)
                shot.achievementsService->IncreaseAchievementProgress(AchievementID::PLAYING_FIRE);
        }
    }
    if (shot.achievementsService)
        shot.achievementsService->ValidateDeathRay(attack.DamageAmount);
}

} // namespace Quillmoor

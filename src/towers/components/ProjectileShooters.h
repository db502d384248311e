#pragma once
// Shooters that fire bursts of pooled projectiles at one target: one projectile from each fire point in turn,
// a fixed time apart, then a countdown by the attack speed until the next burst.

#include "towers/components/DealDamageComponent.h"

#include "engine/core/Event.h"

#include <limits>
#include <memory>

namespace Quillmoor {

class DurationChanceTalentData;
class IDamageable;
class EnemyUnit;
struct ProjectileHitDetails;

class BurstShootComponent : public ProjectileShootComponent {
public:
    static void Describe(Engine::Fields<BurstShootComponent>& fields);

    /// The burst count is clamped to 0 .. the number of fire points; FIRE_EYE is looked up here.
    void InitComponent(float damage, float critChance, Quillmoor::DamageType damageType, float fireRate,
                       float timeBtwShots, int burstShotCount, ISoundService& soundService);
    /// Counts down while the tower has a target; a burst starts when the countdown has run below 0.
    void UpdateAttack(EnemyUnit* targetToShoot);
    void StartShooting(EnemyUnit* targetToShoot);
    void ResetCountdown();
    void OnTargetHit(ProjectileHitDetails hitDetails);

    int BurstShotCount() const { return _burstShotCount; }
    float TimeBtwShots() const { return _timeBtwShots; }
    /// A projectile left fire point i (the turret's recoil and muzzle flash follow it).
    Engine::Event<int> OnShot;

    /// What a hit needs once the shot is on its way; it outlives the shooter, so that shots in flight still
    /// land after their tower is sold. While the shooter stands its current values count.
    struct ShotContext {
        Engine::Ref<BurstShootComponent> shooter;
        Quillmoor::AttackDetails attack;
        float burnDamage = 0;
        std::shared_ptr<DurationChanceTalentData> talentData;
        IAchievementsService* achievementsService = nullptr;
    };
    static void ResolveHit(const ShotContext& shot, ProjectileHitDetails hitDetails);

private:
    Engine::Routine Shoot(Engine::Ref<EnemyUnit> target);
    void PlayShotSound();
    ShotContext MakeShotContext();

    float _timeBtwShots = 0.25f; // seconds between the shots of one burst
    // The FIRE_EYE burn: the talent's value as fire damage, no crit.
    float _burnDamage = 0;
    int _burstShotCount = 0;
    std::shared_ptr<DurationChanceTalentData> _talentData;
};

} // namespace Quillmoor

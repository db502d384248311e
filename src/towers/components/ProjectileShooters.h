#pragma once
// Shooters that fire bursts of pooled projectiles at one target: one projectile from each fire point in turn,
// a fixed time apart, then a countdown by the attack speed until the next burst.

#include "towers/components/DealDamageComponent.h"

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

private:
    Engine::Routine Shoot(Engine::Ref<EnemyUnit> target);
    void CheckTalentAbility(IDamageable* target);
    void PlayShotSound();

    float _timeBtwShots = 0.25f; // seconds between the shots of one burst
    // The FIRE_EYE burn: the talent's value as fire damage, no crit.
    float _burnDamage = 0;
    int _burstShotCount = 0;
    std::shared_ptr<DurationChanceTalentData> _talentData;
};

} // namespace Quillmoor

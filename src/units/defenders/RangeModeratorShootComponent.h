#pragma once
// The jet-pack moderator's blaster: one pooled projectile at a time from one of its fire points, then a wait of
// one over the attack speed before the next.

#include "towers/components/DealDamageComponent.h"

namespace Quillmoor {

class BasicUnit;
struct ProjectileHitDetails;

class RangeModeratorShootComponent : public ProjectileShootComponent {
public:
    static void Describe(Engine::Fields<RangeModeratorShootComponent>& fields);

    void Construct(float damage, float critChance, DamageType damageType, float fireRate, ISoundService& soundService);
    /// The countdown has run out.
    bool CanAttack() const { return _fireCountdown <= 0; }
    /// Without a target only the countdown restarts.
    void ShootProjectile(BasicUnit* targetToShoot, int shootPosition);
    void OnTargetHit(ProjectileHitDetails hitDetails);
    void Tick();
    void ResetCountdown();
};

} // namespace Quillmoor

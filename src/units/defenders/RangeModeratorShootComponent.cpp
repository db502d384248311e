/*
 * Fires pooled projectiles and spaces them with a countdown. Construct sets the damage and the
 * rate, Tick lowers the countdown, and ShootProjectile launches a shot and restarts it. Damage is
 * not dealt at launch but in the callback given to SeekTarget, which goes through OnTargetHit
 * while the shooter exists. ShootProjectile does not test the countdown itself, so the caller has
 * to ask CanAttack.
 */
#include "units/defenders/RangeModeratorShootComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "towers/projectiles/Projectile.h"
#include "units/BasicUnit.h"
#include "units/IDamageable.h"

namespace Quillmoor {

void RangeModeratorShootComponent::Describe(Engine::Fields<RangeModeratorShootComponent>& fields) {
    fields.Base<ProjectileShootComponent>();
}

void RangeModeratorShootComponent::Construct(float damage, float critChance, DamageType damageType, float fireRate,
                                             ISoundService& soundService) {
    InitBaseStats(damage, fireRate);
    _soundService = &soundService;
    _attackDetails = {damage, critChance, damageType, nullptr};
    // Must be above zero, since ResetCountdown divides by it.
    _attackSpeed = fireRate;
}

void RangeModeratorShootComponent::ShootProjectile(BasicUnit* targetToShoot, int shootPosition) {
    if (targetToShoot) {
        if (_soundService && !_shotSounds.empty()) {
            _randomNumber = Engine::Random::Cosmetic().Range(0, int(_shotSounds.size()));
            _soundService->PlaySound(_shotSounds.at(size_t(_randomNumber)));
        }
        // at() throws if shootPosition is not an index into the fire points. A fire point whose
        // object is gone merely yields no projectile, though the sound has been played by then.
        Engine::SceneObject* firePoint = _firePoints.at(size_t(shootPosition)).Get();
        if (firePoint && !_projectilePrefab.Empty()) {
            const Engine::Transform& at = firePoint->GetTransform();
            if (auto* projectile = Engine::Pool::Spawn<Projectile>(
                    _projectilePrefab, Engine::Placement{nullptr, at.Position(), at.Rotation()})) {
                // The callback holds a Ref instead of a raw this, so it can tell whether the
                // shooter still exists on impact. A living shooter applies its current attack
                // details, a vanished one the copy made at launch.
                Engine::Ref<RangeModeratorShootComponent> self = this;
                const Quillmoor::AttackDetails attack = _attackDetails;
                // The shooter may be gone when the shot lands (its defender fell): the hit still counts.
                projectile->SeekTarget(&targetToShoot->Owner(), [self, attack](ProjectileHitDetails hit) {
                    if (RangeModeratorShootComponent* shooter = self.Get())
                        shooter->OnTargetHit(hit);
                    else if (hit.Target)
                        hit.Target->TakeDamage(attack);
                });
            }
        }
    }
    ResetCountdown();
}

void RangeModeratorShootComponent::OnTargetHit(ProjectileHitDetails hitDetails) {
    if (hitDetails.Target)
        hitDetails.Target->TakeDamage(_attackDetails);
}

// The value keeps falling below zero while the unit is idle. That builds up no extra shots,
// because a reset assigns the wait instead of adding to it.
void RangeModeratorShootComponent::Tick() {
    _fireCountdown -= Engine::Time::DeltaTime();
}

// An attack speed of 2 gives a wait of 0.5 s, and 0.5 gives 2 s.
void RangeModeratorShootComponent::ResetCountdown() {
    _fireCountdown = 1 / _attackSpeed;
}

} // namespace Quillmoor

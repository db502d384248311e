/*
 * Deals the blast: it shows the ring, plays the sound and damages the enemies in range, all in one
 * call. The ring is only a picture of the blast, as damage lands at once and does not wait for it
 * to grow. Construct supplies the damage, range and layers that Explode uses.
 */
#include "units/defenders/ExplosionComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "units/IDamageable.h"
#include "units/defenders/Explosion.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void ExplosionComponent::Describe(Engine::Fields<ExplosionComponent>& fields) {
    fields("_explosionPrefab", &ExplosionComponent::_explosionPrefab);
    fields("_explosionClip", &ExplosionComponent::_explosionClip);
    fields("_aoeRange", &ExplosionComponent::_aoeRange);
}

void ExplosionComponent::Construct(float explodeDamage, float range, DamageType damageType,
                                   Engine::LayerMask whatCanBeDetected, ISoundService& soundService) {
    // The blast has no critical chance and names no sender.
    _attackDetails = {explodeDamage, 0, damageType, nullptr};
    _soundService = &soundService;
    _whatIsDamageable = whatCanBeDetected;
    // Replaces the range loaded through Describe, and serves as both the ring's final radius and
    // the reach of the damage.
    _aoeRange = range;
}

void ExplosionComponent::Explode() {
    const glm::vec3 origin = GetTransform().Position();
    if (!_explosionPrefab.Empty())
        if (auto* ring = Engine::Pool::Spawn<Explosion>(_explosionPrefab,
                                                        Engine::Placement{nullptr, origin, glm::quat(1, 0, 0, 0)})) {
            // The radius must be set before the growth starts, because the ring grows only up to
            // it.
            ring->Init(_aoeRange);
            ring->Explode();
        }
    if (_soundService)
        _soundService->PlaySound(_explosionClip);
    // A copy: a blast that kills may change the list while it is walked.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    for (EnemyUnit* enemy : enemies) {
        if (!Utils::IsLayerMaskHasLayer(_whatIsDamageable, enemy->Owner().Layer()) ||
            !Utils::IsTargetInRange(origin, enemy->GetTransform().Position(), _aoeRange, false))
            continue;
        // Damage does not fall off with distance: an enemy at the edge takes the same hit as one
        // at the centre.
        if (IDamageable* damageable = enemy->Damageable())
            damageable->TakeDamage(_attackDetails);
    }
}

} // namespace Quillmoor

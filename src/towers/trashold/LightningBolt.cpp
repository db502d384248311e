/*
 * Ends a bolt's flight by recording the struck unit in the shot's shared details and passing them
 * to the handler given to SeekTarget. If the target is gone on arrival, nothing is reported, so
 * the chain stops there.
 */
#include "towers/trashold/LightningBolt.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

void LightningBolt::Describe(Engine::Fields<LightningBolt>& fields) {
    fields.Base<LightningBase>();
}

void LightningBolt::SeekTarget(Engine::SceneObject* targetToShoot, BoltHitHandler onTargetHit,
                               std::shared_ptr<BoltHitDetails> details) {
    _hitDetails = std::move(details);
    // Bolts are reused: a handler kept from an earlier shot would answer this hit as well.
    OnHit.Clear();
    if (onTargetHit)
        OnHit.Add(std::move(onTargetHit));
    LightningBase::SeekTarget(targetToShoot);
}

void LightningBolt::HitTarget() {
    Engine::SceneObject* target = _targetToShoot.Get();
    if (target && _hitDetails) {
        Engine::Ref<EnemyUnit> enemy = target->GetComponent<EnemyUnit>();
        _hitDetails->ZappedEnemies.push_back(enemy);
        SpawnHitParticles(target->GetTransform().Position());
        _hitDetails->Target = enemy;
        // This pointer is meant for the handler's run, while the bolt is still in place.
        _hitDetails->BoltTransform = &GetTransform();
        // The handler may send the next bolt of the chain; this one goes back to the pool after it.
        std::shared_ptr<BoltHitDetails> details = _hitDetails;
        OnHit(details);
    }
    DisableBolt();
}

} // namespace Quillmoor

#pragma once
// The terminator's blast: a growing ring, a bang and damage to every enemy within its range. Defenders are spared.

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/AttackDetails.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ISoundService.h"

namespace Quillmoor {

class ExplosionComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExplosionComponent>& fields);

    void Construct(float explodeDamage, float range, DamageType damageType, Engine::LayerMask whatCanBeDetected,
                   ISoundService& soundService);
    void Explode();

    float AoeRange() const { return _aoeRange; }
    const Quillmoor::AttackDetails& AttackDetails() const { return _attackDetails; }

private:
    Engine::AssetKey<Engine::Template> _explosionPrefab;
    SoundClip _explosionClip;
    Engine::LayerMask _whatIsDamageable = 0;
    Quillmoor::AttackDetails _attackDetails;
    ISoundService* _soundService = nullptr; // services outlive every scene
    float _aoeRange = 1.5f;
};

} // namespace Quillmoor

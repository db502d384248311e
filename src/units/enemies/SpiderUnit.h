#pragma once
// The spidey: an envelope on six legs that walks the road and bites the defender that stops it.

#include "units/enemies/EnemyUnit.h"
#include "units/enemies/IUnitDamageDealer.h"

namespace Quillmoor {

class SpideyStaticData;

class SpiderUnit : public EnemyUnit, public IUnitDamageDealer {
public:
    static void Describe(Engine::Fields<SpiderUnit>& fields);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The bite at the hit of the attack clip: effects at its jaws and at the defender, the damage, the cooldown.
    void DealDamage() override;

    const AttackDetails& GetAttackDetails() const { return _attackDetails; }

private:
    AttackDetails _attackDetails;
    Engine::Ref<Engine::SceneObject> _attackPosition;
    Engine::AssetKey<Engine::Template> _hitParticles;
    std::vector<SoundClip> _attackSounds;
    const SoundClip* _attackSound = nullptr; // one of _attackSounds
    const SpideyStaticData* _staticData = nullptr;
};

} // namespace Quillmoor

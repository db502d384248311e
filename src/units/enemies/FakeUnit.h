#pragma once
// The fake: a mannequin behind a pretty mask. It fights defenders in melee and stays stealthed, out of the sight of
// most towers, until a moderator, an exposing tower or its own fight uncovers it.

#include "units/enemies/EnemyUnit.h"
#include "units/enemies/IUnitDamageDealer.h"

namespace Quillmoor {

class FakeStaticData;
class StealthComponent;

class FakeUnit : public EnemyUnit, public IUnitDamageDealer {
public:
    static void Describe(Engine::Fields<FakeUnit>& fields);

    void Init() override;
    /// Starts stealthed.
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The angry face; a hit on an uncovered fake restarts its reset time.
    void OnDamageTaken(AttackDetails attackDetails) override;
    /// The blow at the hit of the attack clip: the effect, the damage, the cooldown.
    void DealDamage() override;

    StealthComponent* GetStealthComponent() const { return _stealthComponent; }
    const AttackDetails& GetAttackDetails() const { return _attackDetails; }

private:
    AttackDetails _attackDetails;
    Engine::Ref<Engine::SceneObject> _attackPosition;
    Engine::AssetKey<Engine::Template> _hitParticles;
    std::vector<SoundClip> _attackSounds;
    const SoundClip* _attackSound = nullptr; // one of _attackSounds
    const FakeStaticData* _staticData = nullptr;
    StealthComponent* _stealthComponent = nullptr; // on the fake's own object
};

} // namespace Quillmoor

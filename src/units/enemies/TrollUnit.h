#pragma once
// The troll: a brute with a keyboard club whose blow sends a fire wave over every defender near it. The troll boss
// is the same brute, bigger and crowned: it shrugs off stun and slow, keeps draining the player's rating and walks
// ever faster.

#include "units/enemies/EnemyUnit.h"
#include "units/enemies/IUnitDamageDealer.h"

namespace Engine {
class Device;
}

namespace Quillmoor {

class RatingReducerSkillComponent;
class SpeedAccelerationComponent;
class TrollBossStaticData;
class TrollStaticData;

class TrollUnit : public EnemyUnit, public IUnitDamageDealer {
public:
    static void Describe(Engine::Fields<TrollUnit>& fields);

    void InjectDevice(Engine::Device& device);
    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    /// The troll's branch, or the boss's with its skill started.
    void OnSpawn() override;
    /// The boss stops its skill and the boss music and counts toward its slayer achievement.
    void KilledInBattle() override;
    /// The club at the hit of the attack clip: the fire wave, the fought defender's damage, the splash around.
    void DealDamage() override;
    void PlayRatingReduceSkillAnimation();
    /// Whether that skill is in use right now (none is never).
    static bool SkillIsRunning(const RatingReducerSkillComponent* skill);

    bool IsBoss() const override { return _isBoss; }
    const TrollStaticData* StaticData() const { return _staticData; }
    const AttackDetails& GetAttackDetails() const { return _attackDetails; }
    const AttackDetails& GetAoeAttackDetails() const { return _aoeAttackDetails; }
    float AoeRadius() const { return _aoeRadius; }
    RatingReducerSkillComponent* GetRatingReducerSkill() const { return _ratingReducerSkillComponent; }
    SpeedAccelerationComponent* GetSpeedAccelerationComponent() const { return _speedAccelerationComponent; }

protected:
    void OnUnitDestroyed() override;

private:
    // The boss's skill, kept in one place.
    void FindSkill();
    void InitSkill(const TrollBossStaticData& staticData);
    void StartSkill();
    void StopSkill();
    void ListenToSkill(bool listen);

    Engine::Ref<Engine::SceneObject> _attackPosition;
    Engine::AssetKey<Engine::Template> _hitParticles;
    Engine::AssetKey<Engine::Template> _fireWaveParticles;
    std::vector<SoundClip> _attackSounds;
    bool _isBoss = false;
    AttackDetails _attackDetails;
    AttackDetails _aoeAttackDetails;
    const SoundClip* _attackSound = nullptr;                           // one of _attackSounds
    SpeedAccelerationComponent* _speedAccelerationComponent = nullptr; // these two on the troll's own object
    RatingReducerSkillComponent* _ratingReducerSkillComponent = nullptr;
    int _reducePlayerRatingAnimHash = 0;
    float _aoeRadius = 0;
    const TrollStaticData* _staticData = nullptr;
    Engine::Device* _device = nullptr; // the player's phone buzzes when a boss comes
};

} // namespace Quillmoor

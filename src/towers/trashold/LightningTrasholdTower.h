#pragma once
// The lightning grade of the threshold family. It fires a bolt at the closest enemy: the first hit deals the full
// damage and may stun, then the bolt jumps on, each time to the closest enemy not yet struck within a radius of
// that first hit, dealing the splash share, until its jumps are used up or nobody is left to strike.

#include "towers/TowerEntity.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/trashold/LightningBolt.h"

#include "engine/core/Coroutine.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Template.h"
#include "infrastructure/services/ISoundService.h"

#include <memory>
#include <vector>

namespace Quillmoor {

class ClosestTargetDetectComponent;
class EnemyUnit;

class LightningShootComponent : public AttackSpeedDamageComponent {
public:
    static constexpr float FlashLead = 0.1f; // seconds between the muzzle flash and the bolt leaving

    static void Describe(Engine::Fields<LightningShootComponent>& fields);

    void InitComponent(float upgradedDamage, float upgradedCritChance, Quillmoor::DamageType damageType,
                       float attackSpeed, int jumpAmount, float aoeDamageRange, float aoeDamageRatio, float stunTime,
                       float upgradedStunChance, Engine::LayerMask whatCanBeDetected, ISoundService& soundService);
    /// One attacking step: a shot when the countdown has run out, then the countdown runs on.
    void UpdateAttack(EnemyUnit* targetToShoot);
    /// Every bolt of a shot reports here: the first hit in full, every jump at the splash share.
    void OnTargetHit(std::shared_ptr<BoltHitDetails> details);

    const Quillmoor::AttackDetails& AoeAttackDetails() const { return _aoeAttackDetails; }
    float FireCountdown() const { return _fireCountdown; }
    int JumpAmount() const { return _jumpAmount; }
    float JumpRange() const { return _dataAoeDamageRange; }

private:
    Engine::Routine Shot(Engine::Ref<EnemyUnit> target);
    BoltHitHandler Handler();
    void SendBolt(glm::vec3 from, EnemyUnit& target, std::shared_ptr<BoltHitDetails> details);

    Engine::AssetKey<Engine::Template> _boltPrefab;
    Engine::Ref<Engine::SceneObject> _firePoint;
    Engine::Ref<Engine::SceneObject> _flashParticles;
    SoundClip _shotSound;
    std::vector<SoundClip> _boltJumpSounds;
    ISoundService* _soundService = nullptr; // services outlive every scene
    Quillmoor::AttackDetails _aoeAttackDetails;
    float _fireCountdown = 0; // seconds until the next shot
    int _jumpAmount = 0;
    float _dataAoeDamageRange = 0;
    float _dataStunTime = 0;
    float _upgradedStunChance = 0; // percent
    Engine::LayerMask _dataWhatCanBeDetected = 0;
};

class LightningTrasholdTower : public TowerEntity {
public:
    enum class State { Idle = 0, Attack = 1 };

    static void Describe(Engine::Fields<LightningTrasholdTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void Tick() override;

    State CurrentState() const { return _currentState; }
    LightningShootComponent* Shooter() const { return _shootComponent.Get(); }
    ClosestTargetDetectComponent* Detector() const { return _detectComponent.Get(); }

private:
    Engine::Ref<ClosestTargetDetectComponent> _detectComponent;
    Engine::Ref<LightningShootComponent> _shootComponent;
    State _currentState = State::Idle;
};

} // namespace Quillmoor

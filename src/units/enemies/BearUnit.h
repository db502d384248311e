#pragma once
// The teddy: a gift bear with laser eyes. It walks its road shooting glowing bolts at a defender it sees from afar,
// and at point-blank range at the defender that stops it.

#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

class BearCombatComponent;
class BearDetectComponent;
class TeddyStaticData;
struct ProjectileHitDetails;

class BearUnit : public EnemyUnit {
public:
    static void Describe(Engine::Fields<BearUnit>& fields);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    /// The detector, the far target, then the tree.
    void Tick() override;
    void OnSpawn() override;
    /// A bolt from the fire point after the target; nothing without a fire point or a bolt template.
    void Shoot(BasicUnit* target);
    void OnTargetHit(ProjectileHitDetails hitDetails);

    BearDetectComponent* DetectComponent() const { return _detectComponent; }
    BearCombatComponent* GetBearCombatComponent() const;
    const AttackDetails& GetAttackDetails() const { return _attackDetails; }
    const TeddyStaticData* StaticData() const { return _staticData; }

private:
    void UpdateTarget();

    AttackDetails _attackDetails;
    Engine::AssetKey<Engine::Template> _projectilePrefab;
    Engine::Ref<Engine::SceneObject> _firePoint;
    std::vector<SoundClip> _laserSounds;
    const SoundClip* _laserSound = nullptr; // one of _laserSounds
    const TeddyStaticData* _staticData = nullptr;
    BearDetectComponent* _detectComponent = nullptr; // on the teddy's own object
};

} // namespace Quillmoor

#pragma once
// The virus boss: a big spiked sphere that infects or wounds the defenders it touches, throws minions onto the
// road, switches towers off and walks faster the longer it walks. Killing it earns the vaccine achievement.

#include "units/enemies/EnemyUnit.h"

#include <memory>

namespace Engine {
class Device;
}

namespace Quillmoor {

class CollisionInfectSystem;
class IUnitFactory;
class SpeedAccelerationComponent;
class TowerDeactivationSkillComponent;
class VirusBossStaticData;
class VirusMinionSpawnSkillComponent;

class VirusBoss : public EnemyUnit {
public:
    static void Describe(Engine::Fields<VirusBoss>& fields);
    VirusBoss();
    ~VirusBoss() override;

    using BasicUnit::Inject;
    void Inject(IUnitFactory& unitFactory, Engine::Device& device);
    void Init() override;
    void Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The tree first, then the contact.
    void Tick() override;
    /// The enemy's death, then the vaccine achievement's progress.
    void KilledInBattle() override;
    bool IsBoss() const override { return true; }

    CollisionInfectSystem* InfectSystem() const { return _infectSystem.get(); }

protected:
    void OnUnitDestroyed() override;

private:
    VirusMinionSpawnSkillComponent* _virusMinionSpawnSkillComponent = nullptr; // on the boss's own object
    TowerDeactivationSkillComponent* _towerDeactivationSkillComponent = nullptr;
    std::unique_ptr<CollisionInfectSystem> _infectSystem;
    IUnitFactory* _unitFactory = nullptr; // services outlive every scene
    SpeedAccelerationComponent* _speedAccelerationComponent = nullptr;
    const VirusBossStaticData* _staticData = nullptr;
    Engine::Device* _device = nullptr;
};

} // namespace Quillmoor

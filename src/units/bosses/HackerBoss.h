#pragma once
// The hacker: a hooded boss ringed by masks, each mask a skill that downgrades or swaps a tower near it. It kills
// the defenders it walks into, grows faster over time, and loses its masks as its health drops.

#include "units/enemies/EnemyUnit.h"

#include <memory>

namespace Engine {
class Device;
}

namespace Quillmoor {

class CollisionDestroySystem;
class HackerBossSkillsProcessor;
class HackerBossStaticData;
class SpeedAccelerationComponent;
class TowerDowngradeSkillComponent;
class TowerSwapSkillComponent;

class HackerBoss : public EnemyUnit {
public:
    static void Describe(Engine::Fields<HackerBoss>& fields);
    HackerBoss();
    ~HackerBoss() override;

    void GetDevice(Engine::Device& device);

    void Init() override;
    void Tick() override;
    void Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    void KilledInBattle() override;
    bool IsBoss() const override { return true; }

    HackerBossSkillsProcessor* SkillsProcessor() const { return _skillsProcessor; }
    TowerSwapSkillComponent* SwapSkill() const { return _towerSwapSkillComponent; }
    TowerDowngradeSkillComponent* DowngradeSkill() const { return _towerDowngradeSkillComponent; }
    CollisionDestroySystem* CollisionSystem() const { return _collisionDestroySystem.get(); }

protected:
    void OnUnitDestroyed() override;

private:
    void OnUnitDestroyedByCollision();
    void OnMaskRemoved(glm::vec3 position);

    Engine::AssetKey<Engine::Template> _shockWaveVfx;
    TowerSwapSkillComponent* _towerSwapSkillComponent = nullptr; // these four on the boss's own object
    TowerDowngradeSkillComponent* _towerDowngradeSkillComponent = nullptr;
    HackerBossSkillsProcessor* _skillsProcessor = nullptr;
    SpeedAccelerationComponent* _speedAccelerationComponent = nullptr;
    std::unique_ptr<CollisionDestroySystem> _collisionDestroySystem;
    const HackerBossStaticData* _staticData = nullptr; // records live as long as the game
    Engine::Device* _device = nullptr;
};

} // namespace Quillmoor

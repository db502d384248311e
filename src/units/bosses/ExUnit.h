#pragma once
// The ex bosses: one broken heart in three rising tempers. Each walks the road faster the longer it walks, crushes
// the defenders it touches with a shock wave, uses its one skill on a timer, and when it dies its spirit leaves
// the body and the game's speed goes back to normal.

#include "infrastructure/services/ISoundService.h"
#include "units/enemies/EnemyUnit.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Device;
class Template;
} // namespace Engine

namespace Quillmoor {

class CollisionDestroySystem;
class ExUnitSpirit;
class SkillComponent;
class SpeedAccelerationComponent;

class ExUnit : public EnemyUnit {
public:
    static void Describe(Engine::Fields<ExUnit>& fields);
    ExUnit();
    ~ExUnit() override;

    void InjectDevice(Engine::Device& device);
    void Init() override;
    void Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The contact first, then the tree.
    void Tick() override;
    /// The spirit and the normal game speed, the rocket, then the enemy's death.
    void KilledInBattle() override;
    bool IsBoss() const override { return true; }

    void OnUnitDestroyedByCollision();
    void PlaySkillAnimation();
    void SpawnExUnitSpirit();

    CollisionDestroySystem* DestroySystem() const { return _collisionDestroySystem.get(); }
    SkillComponent* Skill() const { return _skillComponent; }
    ExUnitSpirit* Spirit() const;

    static const int AnimSkillSpeed; // the animator's float "animSkillSpeed"

protected:
    void OnUnitDestroyed() override;

private:
    Engine::AssetKey<Engine::Template> _shockWaveVfx;
    glm::vec3 _shockWaveOffset{0};
    SoundClip _rocketSound;
    SpeedAccelerationComponent* _speedAccelerationComponent = nullptr; // on the boss's own object
    std::unique_ptr<CollisionDestroySystem> _collisionDestroySystem;
    SkillComponent* _skillComponent = nullptr; // on the boss's own object
    int _commonUseSkillAnimHash = 0;
    Engine::Ref<ExUnitSpirit> _exUnitSpirit; // detached at the death: it outlives the boss
    Engine::Device* _device = nullptr;
};

} // namespace Quillmoor

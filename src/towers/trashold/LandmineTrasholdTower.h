#pragma once
// The landmine threshold tower: it has no detector and no target. It keeps up to a number of mines on the road
// around it, lobbing a new one every interval while it has fewer; the enemy that sets a mine off takes the full
// hit and may be stunned, the enemies around the mine take the splash share.

#include "towers/TowerEntity.h"
#include "towers/components/DealDamageComponent.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Template.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quillmoor {

class EnemyUnit;
class Landmine;
class RoadBehavior;

class LandmineThrowerComponent : public DealDamageComponent {
public:
    static constexpr float FIND_ROAD_RANGE_MULTIPLIER = 1.25f; // road tiles are looked for a little farther out
    static constexpr float Y_OFFSET = -0.825f;                 // a landed mine's height: on the road's surface
    static constexpr float ANIM_PREPARE_TIME = 0.7f;           // seconds the mine shows in the tower before a throw
    static constexpr float MINE_JUMP_POWER = 1.6f;
    static constexpr float MINE_JUMP_DURATION = 0.6f;
    static constexpr int MAX_NESTING = 5; // landing attempts 0 to 5

    static void Describe(Engine::Fields<LandmineThrowerComponent>& fields);

    void InitComponent(float upgradedDamage, float upgradedCritChance, Quillmoor::DamageType damageType,
                       float attackSpeed, float aoeDamageRange, float aoeDamageRatio, float stunTime,
                       float upgradedStunChance, Engine::LayerMask whatIsDamageable, ISoundService& soundService,
                       int maxLandmineAmount, float range);

    /// Every armed mine looks for an enemy, in throw order.
    void UpdateMines();
    /// The sale: every mine fizzles out and goes back to the pool.
    void DespawnLandmines();
    bool MaxMinesReached() const { return int(_landmines.size()) >= _maxLandmineAmount; }
    void EnableThrowingCoroutine();
    void DisableThrowingCoroutine();
    bool Throwing() const;

    /// The live mines, oldest first.
    std::vector<Landmine*> Landmines() const;
    const Quillmoor::AttackDetails& AoeAttackDetails() const { return _aoeAttackDetails; }
    float LandmineThrowDelay() const { return _landmineThrowDelay; }
    int MaxLandmineAmount() const { return _maxLandmineAmount; }
    float Range() const { return _range; }
    float LandmineRadius() const { return _landmineRadius; }

    Engine::Event<> OnMineThrowStarted;
    Engine::Event<> OnMineThrowEnded;
    bool CanThrowMines = true; // false while a virus holds the tower

protected:
    void OnDestroy() override;

private:
    Engine::Routine ThrowingRoutine();
    void ThrowLandmine();
    /// A point on a random tile within the throw range; none when no try falls within it.
    std::optional<glm::vec3> GetThrowPosition(const std::vector<RoadBehavior*>& roads) const;
    bool FarFromOtherMines(glm::vec3 point) const;
    void OnMineExploded(Landmine* mine, EnemyUnit* enemyTarget);
    void ShowPlaceholder(bool shown);

    Engine::AssetKey<Engine::Template> _landminePrefab;
    Engine::Ref<Engine::SceneObject> _firePoint;
    Engine::Ref<Engine::SceneObject> _minePlaceholder;
    Engine::Ref<Engine::SceneObject> _mineContainer;
    float _landmineRadius = 0.9f;
    float _roadCenterRadius = 0.4f;
    std::vector<Engine::Ref<Landmine>> _landmines; // in throw order
    std::optional<Engine::RoutineRunner::Id> _throwingRoutine;
    Engine::Transform* _cachedTransform = nullptr;
    ISoundService* _soundService = nullptr; // services outlive every scene
    Quillmoor::AttackDetails _aoeAttackDetails;
    Engine::LayerMask _whatIsDamageable = 0;
    float _dataStunTime = 0;
    float _upgradedStunChance = 0;
    float _landmineThrowDelay = 1;
    int _maxLandmineAmount = 0;
    float _dataAoeDamageRange = 0;
    float _range = 0;
};

class LandmineTrasholdTower : public TowerEntity {
public:
    static void Describe(Engine::Fields<LandmineTrasholdTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void Tick() override;
    void OnTowerSell() override;
    void ChangeActiveStateFromVirus(bool active) override;

    LandmineThrowerComponent* Thrower() const { return _landmineThrower.Get(); }

protected:
    void OnDestroy() override;

private:
    void OpenLid();
    void CloseLid();

    Engine::Ref<LandmineThrowerComponent> _landmineThrower;
    Engine::Animator* _animator = nullptr; // on this object
    int Open = 0;                          // hash of the bool "Open"
};

} // namespace Quillmoor

#pragma once
// The fire that a firewall tower throws onto a road tile. From the moment it leaves the pool it burns every enemy
// of its layers within reach on the ground plane: a tick at once and one every quarter second, each with a quarter
// of the tower's damage and crit chance. The head-shot kind may end a common enemy outright on a tick.

#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/AttackDetails.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Quillmoor {

class DurationChanceTalentData;
class EnemyUnit;
class Firewall;
class IAchievementsService;
class ITalentService;
class SingleValueTalentData;

/// One enemy standing in a fire, with the routine that ticks on it.
class EnemyInFirewall {
public:
    EnemyInFirewall(Firewall& runner, EnemyUnit& enemy, std::function<void(EnemyUnit*)> hit);

    void StartBurning();
    void StopBurning();

    Engine::Ref<EnemyUnit> Enemy;

private:
    static Engine::Routine Burning(Engine::Ref<EnemyUnit> enemy, std::function<void(EnemyUnit*)> hit);

    Engine::Ref<Firewall> _runner;
    std::function<void(EnemyUnit*)> _hit;
    Engine::RoutineRunner::Id _burningRoutine = 0;
};

class Firewall : public Engine::Component {
public:
    static constexpr float BURN_RANGE = 0.85f;              // horizontal radius
    static constexpr glm::vec3 POSITION_OFFSET{0, 0.1f, 0}; // the tile effect above the fire
    static constexpr float TICK_SECONDS = 0.25f;            // a quarter of the damage per tick
    static constexpr float TICK_SHARE = 0.25f;
    static constexpr float LAVA_SLOW_SECONDS = 0.15f;

    static void Describe(Engine::Fields<Firewall>& fields);

    virtual void InitFirewall(Engine::LayerMask whatIsDamageable, const AttackDetails& attackDetails,
                              ITalentService& talentService, int dataAbilityChance, Quillmoor::DamageType damageType,
                              IAchievementsService& achievementService);
    /// One tick on one enemy.
    virtual void OnHit(EnemyUnit* enemyUnit);
    /// The throw has landed: the flight effect stops and the tile burns.
    void IgniteRoad();

    const AttackDetails& TickAttack() const { return _attackDetails; }
    size_t EnemiesInFire() const { return _enemiesInFirewall.size(); }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    IAchievementsService* _achievementsService = nullptr; // services outlive every scene

private:
    void Initialize();
    void CheckAvailableTalent(ITalentService& talentService);
    void CheckEnemiesInRange();
    void CheckBurningCoroutine();
    bool IsTargetCloseEnough(const EnemyUnit& unit) const;
    bool EnemyAlreadyInList(const EnemyUnit& unit) const;
    void CheckTalentAbility(EnemyUnit& target);
    void OnEnemyKill(EnemyUnit* enemyUnit);

    Engine::AssetKey<Engine::Template> _firewallFlyParticlesPrefab;
    Engine::AssetKey<Engine::Template> _roadBurnParticlesPrefab;
    std::vector<EnemyInFirewall> _enemiesInFirewall; // in order of arrival
    AttackDetails _attackDetails;                    // one tick
    std::shared_ptr<DurationChanceTalentData> _breatheFireData;
    std::shared_ptr<SingleValueTalentData> _floorLavaData;
    Engine::Ref<Engine::ParticleSystem> _flyParticles;
    Engine::Ref<Engine::ParticleSystem> _roadBurnParticles;
    AttackDetails _talentBurnDetails;
    Engine::LayerMask _whatIsDamageable = 0;
};

/// The fire of the hottest grade: on each tick a common enemy may be ended outright in place of the damage.
class FirewallHeadshot : public Firewall {
public:
    static void Describe(Engine::Fields<FirewallHeadshot>& fields);

    void InitFirewall(Engine::LayerMask whatIsDamageable, const AttackDetails& attackDetails,
                      ITalentService& talentService, int dataAbilityChance, Quillmoor::DamageType damageType,
                      IAchievementsService& achievementService) override;
    void OnHit(EnemyUnit* enemyUnit) override;

private:
    float _abilityChance = 0; // percent per tick
};

} // namespace Quillmoor

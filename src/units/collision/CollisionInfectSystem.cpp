/*
 * Adds the virus's effect to the base class's stop: one random draw picks between infection and
 * damage. Infection runs as its own task, because it waits for a spawn that may outlast both the
 * contact and the virus.
 */
#include "units/collision/CollisionInfectSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/HealthComponent.h"
#include "units/defenders/DefenderUnit.h"
#include "units/defenders/TerminatorModeratorUnit.h"

namespace Quillmoor {

CollisionInfectSystem::CollisionInfectSystem(const VirusStaticData& virusData, Engine::Transform& cachedTransform,
                                             MoveData& moveData, IUnitFactory* unitFactory,
                                             UnitSpeedController& speedController, std::function<void()> onCollision)
    : CollisionSystem(virusData, cachedTransform, speedController), _moveData(&moveData), _unitFactory(unitFactory),
      _infectChance(virusData.InfectChance()), _collisionDamagePercent(virusData.CollisionDamagePercent()) {
    // An empty std::function throws when called, so only a real callback is added.
    if (onCollision)
        OnCollision.Add(std::move(onCollision));
}

Engine::Task<> CollisionInfectSystem::UnitCollided(Engine::Ref<DefenderUnit> defenderUnit) {
    co_await CollisionSystem::UnitCollided(defenderUnit);
    _collidedUnits.erase(defenderUnit);
    if (CheckInfectionChance())
        TasksExtensions::HandleExceptions(InfectEnemy(defenderUnit));
    else if (DefenderUnit* defender = defenderUnit.Get(); defender && defender->GetHealthComponent())
        DealDamage(*defender->GetHealthComponent());
    // Raised last because a listener may end the owner, and with it this system, so no member is
    // used afterwards.
    OnCollision.Raise();
}

// With a chance of 0.3, a draw of 0.2 infects and a draw of 0.7 wounds. A chance of 1 infects on
// every draw.
bool CollisionInfectSystem::CheckInfectionChance() const {
    return _infectChance >= Engine::Random::Game().Value();
}

// The share is taken from maximum health, not from what is left: 200 at a share of 0.25 gives a
// hit of 50, however wounded the defender is.
void CollisionInfectSystem::DealDamage(HealthComponent& health) const {
    AttackDetails details;
    details.DamageAmount = health.MaxHealth() * _collisionDamagePercent;
    details.CritChance = 0;
    details.DamageType = DamageType::Physical;
    details.DamageSender = nullptr;
    health.TakeDamage(details);
}

Engine::Task<> CollisionInfectSystem::InfectEnemy(Engine::Ref<DefenderUnit> defenderUnit) {
    DefenderUnit* defender = defenderUnit.Get();
    if (!defender)
        co_return;
    // This copy keeps the flag readable after the wait, even if the system has been destroyed;
    // OnInfection is a member and may be raised only while the flag is true.
    std::shared_ptr<bool> alive = Alive();
    if (auto* terminator = dynamic_cast<TerminatorModeratorUnit*>(defender))
        terminator->KilledInBattle(true); // infected: it falls without its explosion
    else
        defender->KilledInBattle();
    // Read where the defender stood right after its kill, and the virus's road now: both may be gone later.
    const glm::vec3 position = defender->GetTransform().Position();
    const glm::quat rotation = defender->GetTransform().Rotation();
    co_await SpawnFakeUnit(_unitFactory, position, rotation, _moveData->EnemyPath, _moveData->WaypointIndex);
    if (*alive)
        OnInfection.Raise();
}

// Being static, it has no system to touch after its wait and works on its own arguments alone.
Engine::Task<> CollisionInfectSystem::SpawnFakeUnit(IUnitFactory* unitFactory, glm::vec3 position, glm::quat rotation,
                                                    UnitPath enemyPath, int waypointIndex) {
    if (!unitFactory)
        throw std::logic_error("a virus without a unit factory cannot raise a fake");
    Engine::Ref<BasicUnit> fake = co_await unitFactory->SpawnEnemy(UnitType::Fake, position, rotation, false);
    // The fake takes over the virus's progress: a virus at waypoint index 4 hands on its path with
    // index 4, not the start of the road.
    if (BasicUnit* unit = fake.Get(); unit && unit->GetMoveData())
        unit->GetMoveData()->SetPath(std::move(enemyPath), waypointIndex);
}

} // namespace Quillmoor

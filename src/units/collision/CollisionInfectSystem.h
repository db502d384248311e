#pragma once
// The virus's contact: after the stop the touched defender is either infected (it dies and a fake enemy rises
// where it stood, walking the virus's road) or loses a share of its maximum health.

#include "engine/core/Event.h"
#include "units/ai/MoveData.h"
#include "units/collision/CollisionSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace Quillmoor {

class HealthComponent;
class IUnitFactory;
class VirusStaticData;

class CollisionInfectSystem : public CollisionSystem {
public:
    /// onCollision, when given, runs after every contact (the minion passes its own death).
    CollisionInfectSystem(const VirusStaticData& virusData, Engine::Transform& cachedTransform, MoveData& moveData,
                          IUnitFactory* unitFactory, UnitSpeedController& speedController,
                          std::function<void()> onCollision);

    Engine::Task<> UnitCollided(Engine::Ref<DefenderUnit> defenderUnit) override;
    /// The infect chance against a uniform draw in [0, 1].
    bool CheckInfectionChance() const;
    /// A physical hit of the health's maximum times the damage share.
    void DealDamage(HealthComponent& health) const;
    /// Kills the defender (a terminator does not explode) and raises a fake in its place.
    Engine::Task<> InfectEnemy(Engine::Ref<DefenderUnit> defenderUnit);

    /// After a fake has taken an infected defender's place.
    Engine::Event<> OnInfection;

private:
    /// The virus's road and waypoint are copied before the spawn starts: the virus may be gone when the fake exists.
    static Engine::Task<> SpawnFakeUnit(IUnitFactory* unitFactory, glm::vec3 position, glm::quat rotation,
                                        UnitPath enemyPath, int waypointIndex);

    Engine::Event<> OnCollision;
    MoveData* _moveData;               // the owner's
    IUnitFactory* _unitFactory;        // services outlive every scene
    float _infectChance = 0;           // 0 to 1
    float _collisionDamagePercent = 0; // a share of the maximum health, 0 to 1
};

} // namespace Quillmoor

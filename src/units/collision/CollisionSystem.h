#pragma once
// Contact fighting for enemies that hurt defenders by touching them. Each frame the system looks for alive
// defenders within the owner's contact radius; a touched defender holds the owner still for the stop time, and
// then the kind of system acts on it (kills it, or infects or wounds it).

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <memory>
#include <unordered_set>

namespace Engine {
class Transform;
}

namespace Quillmoor {

class BasicUnit;
class CollisionEnemyData;
class DefenderUnit;
class UnitSpeedController;

class CollisionSystem {
public:
    /// The record, transform and speed controller belong to the owning enemy and outlive the system.
    CollisionSystem(const CollisionEnemyData& collisionData, Engine::Transform& cachedTransform,
                    UnitSpeedController& speedController);
    virtual ~CollisionSystem();
    CollisionSystem(const CollisionSystem&) = delete;
    CollisionSystem& operator=(const CollisionSystem&) = delete;

    /// Starts a contact with every alive defender in reach that is not in contact already.
    void UpdateCollision();
    bool UnitCanBeCollided(const BasicUnit& unit) const;
    /// The stop: the owner stands for the stop time, then walks again. Each kind adds its effect after it.
    virtual Engine::Task<> UnitCollided(Engine::Ref<DefenderUnit> defenderUnit);

    /// Whether a contact is under way with that defender.
    bool InContact(const DefenderUnit* defenderUnit) const;

protected:
    /// Read by a contact after each wait: the system (and so its owner) may be gone by then.
    std::shared_ptr<bool> Alive() const { return _alive; }

    Engine::Transform* _cachedTransform;
    UnitSpeedController* _speedController;
    const CollisionEnemyData* _collisionData; // records live as long as the game
    float _stopMoveTime = 0;                  // seconds of game time
    std::unordered_set<Engine::Ref<DefenderUnit>> _collidedUnits;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quillmoor

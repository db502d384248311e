/*
 * Waits out the base class's stop, clears the contact mark, kills the defender if it still exists,
 * then raises the event.
 */
#include "units/collision/CollisionDestroySystem.h"

#include "units/defenders/DefenderUnit.h"

namespace Quillmoor {

Engine::Task<> CollisionDestroySystem::UnitCollided(Engine::Ref<DefenderUnit> defenderUnit) {
    co_await CollisionSystem::UnitCollided(defenderUnit);
    _collidedUnits.erase(defenderUnit);
    if (DefenderUnit* defender = defenderUnit.Get())
        defender->KilledInBattle();
    OnUnitKilled.Raise();
}

} // namespace Quillmoor

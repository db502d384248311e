/*
 * Runs contacts as coroutines, started from the owner's frame update and finished over later
 * frames. The set of collided units links the two: UnitCollided adds a defender, the range check
 * skips those in the set, and the derived class removes them once the stop is over. A shared flag
 * tells a waiting contact that the system has been destroyed.
 */
#include "units/collision/CollisionSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/helpers/Utils.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/UnitSpeedController.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

CollisionSystem::CollisionSystem(const CollisionEnemyData& collisionData, Engine::Transform& cachedTransform,
                                 UnitSpeedController& speedController)
    : _cachedTransform(&cachedTransform), _speedController(&speedController), _collisionData(&collisionData),
      _stopMoveTime(collisionData.StopMoveTime()) {}

CollisionSystem::~CollisionSystem() {
    *_alive = false;
}

void CollisionSystem::UpdateCollision() {
    // A contact may kill a defender at once (a stop of 0), which changes the list: walk a copy.
    const std::vector<DefenderUnit*> defenders = UnitCollector::AliveDefenders();
    for (DefenderUnit* defender : defenders) {
        if (!defender || !UnitCanBeCollided(*defender))
            continue;
        TasksExtensions::HandleExceptions(UnitCollided(Engine::Ref<DefenderUnit>(defender)));
        if (!*_alive)
            return;
    }
}

// The defender must be within the radius, on an accepted layer and not already in contact. Without
// that last check, a defender standing in reach would start a new contact every frame.
bool CollisionSystem::UnitCanBeCollided(const BasicUnit& unit) const {
    if (!Utils::IsTargetInRange(_cachedTransform->Position(), unit.GetTransform().Position(),
                                _collisionData->CollisionDamageRadius(), false))
        return false;
    if (!Engine::Layers::Contains(_collisionData->WhatCanBeCollided(), unit.Owner().Layer()))
        return false;
    const auto* defender = dynamic_cast<const DefenderUnit*>(&unit);
    return !defender || !InContact(defender);
}

bool CollisionSystem::InContact(const DefenderUnit* defenderUnit) const {
    return defenderUnit && _collidedUnits.contains(Engine::Ref<DefenderUnit>(const_cast<DefenderUnit*>(defenderUnit)));
}

Engine::Task<> CollisionSystem::UnitCollided(Engine::Ref<DefenderUnit> defenderUnit) {
    // The local copy outlives the system, so the flag can still be read after a wait when the
    // members cannot.
    std::shared_ptr<bool> alive = _alive;
    _collidedUnits.insert(defenderUnit);
    _speedController->UpdateDefaultSpeedRatio(0);
    // A stop of 0.5 begun at game time 12 ends on the first frame at 12.5 or later. With a stop of
    // 0 the loop is skipped and the contact goes on without waiting.
    const double until = Engine::Time::GameTime() + _stopMoveTime;
    while (Engine::Time::GameTime() < until) {
        co_await Engine::NextFrame();
        // Throwing, rather than returning, also ends the derived UnitCollided that awaits this
        // one, so its effect never runs on a destroyed system.
        if (!*alive)
            throw Engine::OperationCanceled(); // the owner is gone: the contact ends here, quietly
    }
    _speedController->UpdateDefaultSpeedRatio(1);
}

} // namespace Quillmoor

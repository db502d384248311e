#pragma once
// Makes a tower of a family and grade on a tower node and, when it replaces the node's old tower, carries the
// old tower's player-set state over before the old one goes. The task ends when the new tower stands ready.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/IService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class TowerEntity;

class ITowerFactory : public IService {
public:
    /// Faults when the tower, the grade, its saved progress or its template is missing; nothing is placed then.
    /// A currentTower that is already gone counts as none.
    virtual Engine::Task<Engine::Ref<TowerEntity>> SpawnTower(TowerID towerID, int towerGradeIndex, glm::vec3 position,
                                                              glm::quat rotation,
                                                              Engine::Ref<Engine::SceneObject> parent,
                                                              bool constructWihSound,
                                                              Engine::Ref<TowerEntity> currentTower) = 0;
};

} // namespace Quillmoor

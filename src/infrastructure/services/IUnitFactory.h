#pragma once
// The only way enemies and defenders come onto the field: the template is made with its services, placed, and
// set up in a fixed order; enemies also get their road, the boss introduction and the first-sighting alert.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/services/IService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BasicUnit;
class DefenderUnit;

class IUnitFactory : public IService {
public:
    virtual Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType unitType, glm::vec3 position, glm::quat rotation,
                                                            bool autoPathCalculate) = 0;
    virtual Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType unitType, glm::vec3 position,
                                                                  glm::quat rotation, Engine::SceneObject* parent,
                                                                  std::vector<UpgradableStat> statBoost) = 0;
};

} // namespace Quillmoor

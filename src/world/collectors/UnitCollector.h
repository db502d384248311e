#pragma once
// Every living unit of the running level, in the order they were spawned, and the enemies, defenders and fakes
// among them. Targeting and area checks walk these lists. The lists fill from the unit spawn and despawn news
// while the game loop runs; every enemy is kept under the level's enemies container.

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class BasicUnit;
class EnemyUnit;
class DefenderUnit;
class FakeUnit;

class UnitCollector {
public:
    /// What a unit is; the units' own code answers it for every unit kind it registers.
    struct UnitKinds {
        EnemyUnit* enemy = nullptr;
        DefenderUnit* defender = nullptr;
        FakeUnit* fake = nullptr;
        Engine::SceneObject* object = nullptr;
    };
    static inline std::function<UnitKinds(BasicUnit*)> KindOf;

    /// New empty lists, and the spawn and despawn news start filling them.
    void Init(Engine::SceneObject* enemiesContainer);
    /// Every listed unit is destroyed a second later; the lists empty and the news stop reaching them.
    void Cleanup();

    static const std::vector<BasicUnit*>& AliveUnits() { return _aliveUnits; }
    static const std::vector<EnemyUnit*>& AliveEnemies() { return _aliveEnemies; }
    static const std::vector<DefenderUnit*>& AliveDefenders() { return _aliveDefenders; }
    static const std::vector<FakeUnit*>& AliveFakeUnits() { return _aliveFakeUnits; }
    /// Where the enemy at that index of AliveEnemies stands; empty when its object is gone.
    static std::optional<glm::vec3> EnemyPosition(size_t index);

private:
    static void AddUnit(BasicUnit* unit);
    static void RemoveUnit(BasicUnit* unit);

    static inline std::vector<BasicUnit*> _aliveUnits;
    static inline std::vector<Engine::Ref<Engine::SceneObject>> _unitObjects; // beside _aliveUnits
    static inline std::vector<EnemyUnit*> _aliveEnemies;
    static inline std::vector<Engine::Ref<Engine::SceneObject>> _enemyObjects; // beside _aliveEnemies
    static inline std::vector<DefenderUnit*> _aliveDefenders;
    static inline std::vector<FakeUnit*> _aliveFakeUnits;
    static inline Engine::Ref<Engine::SceneObject> _enemiesContainer;
    Engine::HandlerId _spawnHandler{}, _despawnHandler{};
    bool _subscribed = false;
};

} // namespace Quillmoor

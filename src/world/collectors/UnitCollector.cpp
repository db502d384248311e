/*
 * Turns spawn and despawn events into shared lists of living units, sorted by what KindOf says
 * about each one. Init subscribes and Cleanup unsubscribes. The lists are static but the handler
 * ids belong to the instance, so the collector that was initialised must also be the one cleaned
 * up. Two lists of object references run parallel to the unit and enemy lists, and their indices
 * must stay in step.
 */
#include "world/collectors/UnitCollector.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/EventHub.h"

#include <algorithm>

namespace Quillmoor {

namespace {
constexpr float DestroyDelay = 1; // seconds after the game loop is left

template <class T>
void EraseFirst(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

/// Erases the first occurrence from a list and the same index from the list beside it.
template <class T>
void EraseFirstWith(std::vector<T*>& list, std::vector<Engine::Ref<Engine::SceneObject>>& beside, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return;
    // The index is taken before the erase, which invalidates the iterator. Removing the item at
    // index 2 drops index 2 of both lists, and the later pairs move up together.
    const auto index = it - list.begin();
    list.erase(it);
    if (size_t(index) < beside.size())
        beside.erase(beside.begin() + index);
}
} // namespace

void UnitCollector::Init(Engine::SceneObject* enemiesContainer) {
    if (_subscribed) { // entered again without leaving: listen once
        EventHub::OnUnitSpawn.Remove(_spawnHandler);
        EventHub::OnUnitDespawn.Remove(_despawnHandler);
    }
    _enemiesContainer = enemiesContainer;
    _aliveUnits.clear();
    _unitObjects.clear();
    _aliveEnemies.clear();
    _enemyObjects.clear();
    _aliveDefenders.clear();
    _aliveFakeUnits.clear();
    _spawnHandler = EventHub::OnUnitSpawn.Add([](BasicUnit* unit) { AddUnit(unit); });
    _despawnHandler = EventHub::OnUnitDespawn.Add([](BasicUnit* unit) { RemoveUnit(unit); });
    _subscribed = true;
}

void UnitCollector::AddUnit(BasicUnit* unit) {
    // Without KindOf the unit still enters the general list, but with no object and in none of the
    // special lists.
    const UnitKinds kinds = KindOf ? KindOf(unit) : UnitKinds{};
    if (kinds.enemy) {
        _aliveEnemies.push_back(kinds.enemy);
        // An empty reference is stored even when there is no object, as skipping it would shift
        // the indices of later enemies.
        _enemyObjects.emplace_back(kinds.object);
        if (kinds.object && _enemiesContainer)
            kinds.object->SetParent(_enemiesContainer.Get(), true);
        if (kinds.fake)
            _aliveFakeUnits.push_back(kinds.fake);
    }
    if (kinds.defender)
        _aliveDefenders.push_back(kinds.defender);
    _aliveUnits.push_back(unit);
    _unitObjects.emplace_back(kinds.object);
}

void UnitCollector::RemoveUnit(BasicUnit* unit) {
    // The kinds are asked for again at despawn, so KindOf must still give the pointers it gave at
    // spawn; otherwise the entries are not found and stay listed.
    const UnitKinds kinds = KindOf ? KindOf(unit) : UnitKinds{};
    if (kinds.enemy) {
        EraseFirstWith(_aliveEnemies, _enemyObjects, kinds.enemy);
        if (kinds.fake)
            EraseFirst(_aliveFakeUnits, kinds.fake);
    }
    if (kinds.defender)
        EraseFirst(_aliveDefenders, kinds.defender);
    EraseFirstWith(_aliveUnits, _unitObjects, unit);
}

std::optional<glm::vec3> UnitCollector::EnemyPosition(size_t index) {
    if (index >= _enemyObjects.size())
        return std::nullopt;
    Engine::SceneObject* object = _enemyObjects[index].Get();
    // The reference can be empty while the enemy is still listed, for its object may go before the
    // despawn event arrives.
    if (!object)
        return std::nullopt;
    return object->GetTransform().Position();
}

void UnitCollector::Cleanup() {
    // Destruction goes through the object references, so units whose object is already gone are
    // passed over.
    for (auto& object : _unitObjects)
        if (Engine::SceneObject* o = object.Get())
            o->GetWorld().Destroy(o, DestroyDelay);
    _aliveUnits.clear();
    _unitObjects.clear();
    _aliveEnemies.clear();
    _enemyObjects.clear();
    _aliveDefenders.clear();
    _aliveFakeUnits.clear();
    if (_subscribed) {
        EventHub::OnUnitSpawn.Remove(_spawnHandler);
        EventHub::OnUnitDespawn.Remove(_despawnHandler);
    }
    _subscribed = false;
}

} // namespace Quillmoor

/*
 * Keeps the ready towers in one shared list; a new tower is listed before OnTowerAdded is raised,
 * so listeners already find it.
 */
#include "world/collectors/TowerCollector.h"

#include <algorithm>

namespace Quillmoor {

void TowerCollector::AddTower(TowerEntity* towerEntity) {
    _aliveTowers.push_back(towerEntity);
    OnTowerAdded(towerEntity);
}

void TowerCollector::RemoveTower(TowerEntity* towerEntity) {
    auto it = std::find(_aliveTowers.begin(), _aliveTowers.end(), towerEntity);
    if (it != _aliveTowers.end())
        _aliveTowers.erase(it);
}

} // namespace Quillmoor

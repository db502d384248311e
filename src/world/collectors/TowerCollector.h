#pragma once
// The towers standing ready on the field, in the order they became ready, and the news of each new one (the
// totem's boost listens to it). Towers add and remove themselves; the game loop makes and empties the list.

#include "engine/core/Event.h"

#include <vector>

namespace Quillmoor {

class TowerEntity;

class TowerCollector {
public:
    void Init() { _aliveTowers = {}; }
    void Cleanup() { _aliveTowers.clear(); }

    static void AddTower(TowerEntity* towerEntity);
    static void RemoveTower(TowerEntity* towerEntity);

    static const std::vector<TowerEntity*>& AliveTowers() { return _aliveTowers; }
    static inline Engine::Event<TowerEntity*> OnTowerAdded;

private:
    static inline std::vector<TowerEntity*> _aliveTowers;
};

} // namespace Quillmoor

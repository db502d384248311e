#pragma once
// Every tower node of the loaded level, hidden ones too, so that targeting and events can walk them all.

#include <vector>

namespace Quillmoor {

class TowerNode;

class TowerNodeCollector {
public:
    void Init();
    void CleanUp() { _towerNodes.clear(); }

    static const std::vector<TowerNode*>& TowerNodes() { return _towerNodes; }

private:
    static inline std::vector<TowerNode*> _towerNodes;
};

} // namespace Quillmoor

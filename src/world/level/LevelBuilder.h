#pragma once
// Expands a level's map into the field: a road tile on every road cell under one parent per path, a tower node
// on every node cell under one parent per group, a portal on every spawn point, the phone at the gate, the
// circuit-board ground with its props, and the empty parents that units and their health bars go under.

#include "world/level/LevelMap.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class LevelBuilder {
public:
    /// Makes the field's children under root and answers root. Names: "Roads/Path a/Road 3,4",
    /// "Nodes/Nodes o/Node 0", "SpawnPointsParent/SpawnPoint 1", "Gate", "Ground", "Props", "Enemies", "HpBars".
    static Engine::SceneObject& Build(const LevelMap& map, Engine::SceneObject& root);

    static std::string PathName(char path);
    static std::string NodeGroupName(char group);
};

} // namespace Quillmoor

#pragma once
// Every road tile of the loaded level, and the range queries with which towers, the portal and road finding
// look for roads. Made by the field when the level starts: it gathers the tiles, hidden ones too, and starts
// each one's machine.

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace Quillmoor {

class RoadBehavior;

class RoadCollector {
public:
    RoadCollector();

    /// Active tiles within range of origin in 3D, border included, whose objects are shown.
    static std::vector<RoadBehavior*> GetActiveRoadsInRange(glm::vec3 origin, float range);
    /// The same, closed tiles too.
    static std::vector<RoadBehavior*> GetRoadsInRange(glm::vec3 origin, float range);
    /// The tiles still there, in the collector's order.
    static std::vector<RoadBehavior*> Roads();

    void HighlightRoads(bool highlight);
    void HighlightRoads(bool highlight, glm::vec3 position, float radius);
    void EnableBreathingEmission();
    void EnableConstantEmission();
    void KillRoadTweeners();
    void ClearUp();

private:
    static inline std::vector<Engine::Ref<RoadBehavior>> _roads;
};

} // namespace Quillmoor

#pragma once
// Every road tile of the loaded level, and the range queries with which towers, the portal and road finding
// look for roads. Made by the field when the level starts: it gathers the tiles, hidden ones too, and starts
// each one's machine.

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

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
    /// The transform of the nearest active tile within range; none when no tile is that close.
    static Engine::Transform* FindClosestRoadTransform(const Engine::Transform& transform, float range);
    /// Turns a tower's mesh about the vertical axis to face the nearest tile within range, closed ones too;
    /// with none in range the mesh keeps its rotation.
    static void RotateMeshToClosestRoad(Engine::Transform& meshTransform, float range);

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

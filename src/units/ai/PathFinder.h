#pragma once
// Finds an enemy's road from where it stands: short rays ahead, left and right over the road tiles' path colliders
// step it along the road, turning at bends and trying branches at crossroads, until it reaches the gate tile. The
// path is the start, every bend or branch tile and the gate. A tile is never stepped on twice in one search, so a
// ring of tiles ends the search instead of running it for ever.

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Engine {
class Collider;
}

namespace Quillmoor {

/// One level of a search.
struct WaypointsData {
    std::vector<glm::vec3> Waypoints;
    std::array<Engine::Collider*, 3> CollidersHit{}; // ahead, left, right
    glm::quat CurrentRotation{1, 0, 0, 0};
    int RecursionLevel = 0;
};

class PathFinder : public Engine::Component {
public:
    static void Describe(Engine::Fields<PathFinder>& fields);

    static constexpr float WAYPOINT_Y_OFFSET = 0.5f; // added to every found point but the start
    static constexpr float TRANSFORM_Y_OFFSET = -0.6f;
    static constexpr glm::vec3 RotationLeft{0, -90, 0};
    static constexpr glm::vec3 RotationRight{0, 90, 0};

    /// A new path each call: the finder's position first, then the found points raised by 0.5. Only the start
    /// when no gate can be reached. The finder's pose is the same afterwards.
    std::vector<glm::vec3> CalculatePath();
    void RotateTransformLeft();
    void RotateTransformRight();
    void ClearPath() { _waypointsResult.clear(); }
    void ResetTransformRotation();
    void ShowRoadNamesDebug(const WaypointsData& data) const;

    const std::vector<glm::vec3>& LastPath() const { return _waypointsResult; }
    void SetLayers(Engine::LayerMask pathLayer, Engine::LayerMask gatesLayer) {
        _pathLayer = pathLayer;
        _gatesLayer = gatesLayer;
    }

private:
    /// Answers the points of this stretch, or nothing when it leads to no gate.
    std::optional<std::vector<glm::vec3>> FindPathWaypoints(WaypointsData& data);
    void Probe(WaypointsData& data);
    void StepOnto(Engine::Collider* collider);
    void ComputeDirections();

    Engine::LayerMask _gatesLayer = 0;
    Engine::LayerMask _pathLayer = 0;
    float _raycastLength = 1.5f;
    bool _showPath = false;
    std::vector<glm::vec3> _waypointsResult;
    std::array<glm::vec3, 3> _raycastDirections{};
    Engine::Collider* _lastHitCollider = nullptr;
    glm::vec3 _startPosition{0};
    glm::quat _startRotation{1, 0, 0, 0};
    std::unordered_set<const Engine::Collider*> _visited; // tiles stepped onto in the running search
};

} // namespace Quillmoor

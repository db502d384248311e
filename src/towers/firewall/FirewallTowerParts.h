#pragma once
// The plain helpers of a firewall tower: the search for the free road tiles nearest to it, and the store of the
// tiles it burns with the fire on each, oldest first, which never holds more than the tower can keep alight.

#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Transform;
}

namespace Quillmoor {

class Firewall;
class RoadBehavior;

class FirewallRoadCollector {
public:
    static constexpr float FIREWALL_RANGE = 2.35f; // 3D, the border included

    explicit FirewallRoadCollector(const Engine::Transform& towerTransform) : _towerTransform(&towerTransform) {}

    /// Appends up to requiredRoadsAmount free active tiles, nearest first, that currentRoads does not hold yet.
    void AddRoadsToIgnite(std::vector<Engine::Ref<RoadBehavior>>& currentRoads, int requiredRoadsAmount) const;
    /// A tile that burns already or is kept by a firewall tower, this one or another.
    static bool RoadUnavailable(const RoadBehavior& road);
    static bool AllRoadsCollected(const std::vector<Engine::Ref<RoadBehavior>>& roads, int requiredRoadsAmount) {
        return int(roads.size()) >= requiredRoadsAmount;
    }
    bool HasActiveRoadsNearby() const;

private:
    glm::vec3 TowerPosition() const;

    const Engine::Transform* _towerTransform; // the tower's own, which outlives its helpers
};

/// A burning tile and the fire on it.
struct AttachedFirewall {
    Engine::Ref<RoadBehavior> Road;
    Engine::Ref<Firewall> Fire;
};

class FirewallStorage {
public:
    explicit FirewallStorage(int numberOfRoadsCanBurn) : _numberOfRoadsCanBurn(numberOfRoadsCanBurn) {}

    /// A new pair beyond the capacity puts the oldest fire out.
    void AddNewFirewallPair(RoadBehavior& road, Firewall* fire);
    void ExcludeFirstPair();
    /// A stage closes the tile: its fire goes back to the pool; the tile sees to its own state.
    void RoadSelfExit(const RoadBehavior& road);
    /// Every fire out and every tile back to idle.
    void CleanUp();

    const std::vector<AttachedFirewall>& AttachedFirewalls() const { return _attachedFirewalls; }
    int NumberOfRoadsCanBurn() const { return _numberOfRoadsCanBurn; }
    bool AllRoadsIgnited() const { return int(_attachedFirewalls.size()) == _numberOfRoadsCanBurn; }
    int RequiredRoadsAmount() const { return _numberOfRoadsCanBurn - int(_attachedFirewalls.size()); }

private:
    static void ReturnToPool(const AttachedFirewall& pair);

    std::vector<AttachedFirewall> _attachedFirewalls; // oldest first
    int _numberOfRoadsCanBurn;
};

} // namespace Quillmoor

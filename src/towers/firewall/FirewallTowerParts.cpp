/*
 * Picks the nearest free tiles for the tower and keeps the tiles it burns paired with their fires.
 * The collector only reads the roads; the store changes them, putting tiles out and giving fires
 * back to the pool. Pairs join at the end of the list and make room from the front, so their
 * position tells their age. A pair leaves the list before its tile or fire is touched.
 */
#include "towers/firewall/FirewallTowerParts.h"

#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "towers/firewall/Firewall.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillmoor {

glm::vec3 FirewallRoadCollector::TowerPosition() const {
    return _towerTransform->Position();
}

void FirewallRoadCollector::AddRoadsToIgnite(std::vector<Engine::Ref<RoadBehavior>>& currentRoads,
                                             int requiredRoadsAmount) const {
    const glm::vec3 origin = TowerPosition();
    const std::vector<RoadBehavior*> candidates = RoadCollector::GetActiveRoadsInRange(origin, FIREWALL_RANGE);
    std::vector<const RoadBehavior*> excluded;
    for (const Engine::Ref<RoadBehavior>& road : currentRoads)
        if (const RoadBehavior* tile = road.Get())
            excluded.push_back(tile);
    std::vector<RoadBehavior*> result;
    auto contains = [](const auto& list, const RoadBehavior* tile) {
        return std::find(list.begin(), list.end(), tile) != list.end();
    };
    // Each turn looks at the closest tile not yet excluded; a chosen one comes up once more and is
    // excluded then. With 2 wanted, A at 1.0, B burning at 1.5 and C at 2.0, the turns take A,
    // exclude A, exclude B and take C. A need of 0 or less skips the loop.
    while (int(result.size()) < requiredRoadsAmount) {
        RoadBehavior* closest = nullptr;
        float closestDistance = 0;
        for (RoadBehavior* candidate : candidates) {
            if (contains(excluded, candidate))
                continue;
            const float distance = glm::distance(origin, candidate->GetTransform().Position());
            if (!closest || distance < closestDistance) { // the first of equally close ones
                closest = candidate;
                closestDistance = distance;
            }
        }
        // The candidates have run out, so the caller gets fewer tiles than it asked for.
        if (!closest)
            break;
        if (RoadUnavailable(*closest) || contains(result, closest))
            excluded.push_back(closest);
        else
            result.push_back(closest);
    }
    for (RoadBehavior* tile : result)
        currentRoads.emplace_back(tile);
}

bool FirewallRoadCollector::RoadUnavailable(const RoadBehavior& road) {
    // While the roads are lit up for a choice a burning tile shows its highlight, not its fire: its owner still
    // tells that it is taken.
    const Road::RoadStateMachine* machine = road.StateMachine();
    return road.CurrentFirewallTower() || (machine && machine->InState<Road::BurningRoadState>());
}

bool FirewallRoadCollector::HasActiveRoadsNearby() const {
    return !RoadCollector::GetActiveRoadsInRange(TowerPosition(), FIREWALL_RANGE).empty();
}

void FirewallStorage::ReturnToPool(const AttachedFirewall& pair) {
    if (Firewall* fire = pair.Fire.Get())
        Engine::Pool::Despawn(&fire->Owner());
}

void FirewallStorage::AddNewFirewallPair(RoadBehavior& road, Firewall* fire) {
    _attachedFirewalls.push_back(AttachedFirewall{Engine::Ref<RoadBehavior>(&road), Engine::Ref<Firewall>(fire)});
    // With 2 places holding A and B, adding C makes three, so A goes out and B and C stay. With 0
    // places the new pair itself goes.
    if (int(_attachedFirewalls.size()) > _numberOfRoadsCanBurn)
        ExcludeFirstPair();
}

void FirewallStorage::ExcludeFirstPair() {
    if (_attachedFirewalls.empty())
        return;
    // A copy, because erase invalidates a reference to the front.
    const AttachedFirewall oldest = _attachedFirewalls.front();
    _attachedFirewalls.erase(_attachedFirewalls.begin());
    ReturnToPool(oldest);
    if (RoadBehavior* road = oldest.Road.Get())
        road->ExtinguishRoad();
}

void FirewallStorage::RoadSelfExit(const RoadBehavior& road) {
    auto pair = std::find_if(_attachedFirewalls.begin(), _attachedFirewalls.end(),
                             [&road](const AttachedFirewall& attached) { return attached.Road.Get() == &road; });
    // A tile without a stored fire, such as one still waiting for its throw, changes nothing here.
    if (pair == _attachedFirewalls.end())
        return;
    const AttachedFirewall leaving = *pair;
    _attachedFirewalls.erase(pair);
    ReturnToPool(leaving);
}

void FirewallStorage::CleanUp() {
    // Taken out first: putting a tile out may reach back into this store.
    const std::vector<AttachedFirewall> pairs = std::move(_attachedFirewalls);
    _attachedFirewalls.clear();
    for (const AttachedFirewall& pair : pairs) {
        // Either half of a pair may be gone already: a lost tile still gives its fire back.
        if (RoadBehavior* road = pair.Road.Get())
            road->ExtinguishRoad();
        ReturnToPool(pair);
    }
}

} // namespace Quillmoor

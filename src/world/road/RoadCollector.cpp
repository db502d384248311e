/*
 * Gathers the level's road tiles into one static list, starts them and answers range queries over
 * it. Building a collector replaces the list, and the static queries work on whatever the last one
 * gathered. The list is read through Roads(), which leaves out tiles that are gone, so its callers
 * need no null test. Calls meant for many tiles are passed on to each RoadBehavior or its
 * RoadVisual.
 */
#include "world/road/RoadCollector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/Utils.h"
#include "world/road/RoadBehavior.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quillmoor {

namespace {
bool Shown(const RoadBehavior& road) {
    return road.Owner().ActiveInHierarchy();
}
bool InRange(const RoadBehavior& road, glm::vec3 origin, float range) {
    return Utils::IsTargetInRange(origin, road.GetTransform().Position(), range, false);
}
} // namespace

// Builds a new vector of raw pointers on each call; use it at once, since it does not notice a
// tile destroyed later.
std::vector<RoadBehavior*> RoadCollector::Roads() {
    std::vector<RoadBehavior*> alive;
    alive.reserve(_roads.size());
    for (const auto& road : _roads)
        if (RoadBehavior* r = road.Get())
            alive.push_back(r);
    return alive;
}

RoadCollector::RoadCollector() {
    _roads.clear();
    for (RoadBehavior* road : DataExtensions::GetAllObjectsOnlyInScene<RoadBehavior>())
        _roads.emplace_back(road);
    // Init throws on a tile without two materials, which ends the construction and leaves the
    // tiles after it unstarted.
    for (RoadBehavior* road : Roads())
        road->Init();
}

std::vector<RoadBehavior*> RoadCollector::GetActiveRoadsInRange(glm::vec3 origin, float range) {
    std::vector<RoadBehavior*> found;
    for (RoadBehavior* road : Roads())
        if (InRange(*road, origin, range) && road->IsRoadActive() && Shown(*road))
            found.push_back(road);
    return found;
}

std::vector<RoadBehavior*> RoadCollector::GetRoadsInRange(glm::vec3 origin, float range) {
    std::vector<RoadBehavior*> found;
    for (RoadBehavior* road : Roads())
        if (InRange(*road, origin, range) && Shown(*road))
            found.push_back(road);
    return found;
}

Engine::Transform* RoadCollector::FindClosestRoadTransform(const Engine::Transform& transform, float range) {
    auto roads = GetActiveRoadsInRange(transform.Position(), range);
    RoadBehavior* closest = Utils::FindClosestObject<RoadBehavior>(roads, transform);
    return closest ? &closest->GetTransform() : nullptr;
}

void RoadCollector::RotateMeshToClosestRoad(Engine::Transform& meshTransform, float range) {
    auto roads = GetRoadsInRange(meshTransform.Position(), range);
    RoadBehavior* closest = Utils::FindClosestObject<RoadBehavior>(roads, meshTransform);
    if (!closest)
        return;
    glm::vec3 from = meshTransform.Position(), to = closest->GetTransform().Position();
    float dx = to.x - from.x, dz = to.z - from.z;
    if (dx == 0 && dz == 0)
        return; // straight above or below: no direction on the ground to face
    // atan2(dx, dz) measures the turn from +Z: a tile at dx = 3, dz = 0 gives 90 degrees, which
    // swings +Z round to +X. Height is left out, so the mesh does not tilt.
    meshTransform.SetRotation(glm::angleAxis(std::atan2(dx, dz), glm::vec3(0, 1, 0)));
}

// Goes by the component's own Enabled flag and not by Shown, unlike the overload with a radius.
void RoadCollector::HighlightRoads(bool highlight) {
    for (RoadBehavior* road : Roads())
        if (road->Enabled())
            road->HighlightRoad(highlight);
}

void RoadCollector::HighlightRoads(bool highlight, glm::vec3 position, float radius) {
    for (RoadBehavior* road : Roads())
        if (InRange(*road, position, radius) && Shown(*road))
            road->HighlightRoad(highlight);
}

// Closed tiles are passed over, as breathing would write over the grey of their border.
void RoadCollector::EnableBreathingEmission() {
    for (RoadBehavior* road : Roads())
        if (road->IsRoadActive() && road->GetRoadVisual())
            road->GetRoadVisual()->EnableEmissionSequence();
}

void RoadCollector::EnableConstantEmission() {
    for (RoadBehavior* road : Roads())
        if (road->IsRoadActive() && road->GetRoadVisual())
            road->GetRoadVisual()->DisableEmission();
}

void RoadCollector::KillRoadTweeners() {
    for (RoadBehavior* road : Roads())
        if (road->IsRoadActive() && road->GetRoadVisual())
            road->GetRoadVisual()->StopSequence();
}

// Includes closed tiles. Afterwards their machines hold no states, so a later Enter on them has no
// effect.
void RoadCollector::ClearUp() {
    for (RoadBehavior* road : Roads())
        road->ClearUp();
}

} // namespace Quillmoor

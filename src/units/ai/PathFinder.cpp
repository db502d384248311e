/*
 * Walks the finder's own transform over the road tiles and notes where it turns. CalculatePath()
 * saves the pose, runs FindPathWaypoints() from the current heading, tries once more turned a
 * quarter to the right if that fails, then puts the pose back. The search shares its state through
 * members: the transform, the three ray directions, _lastHitCollider and _visited. The ray
 * directions are cached, so they must be recomputed after a change of rotation and before the next
 * Probe().
 */
#include "units/ai/PathFinder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmoor {

namespace {
enum Ray { Ahead = 0, Left = 1, Right = 2 };
} // namespace

void PathFinder::Describe(Engine::Fields<PathFinder>& fields) {
    fields("_gatesLayer", &PathFinder::_gatesLayer);
    fields("_pathLayer", &PathFinder::_pathLayer);
    fields("_raycastLength", &PathFinder::_raycastLength);
    fields("_showPath", &PathFinder::_showPath);
}

std::vector<glm::vec3> PathFinder::CalculatePath() {
    Engine::Transform& transform = GetTransform();
    _startPosition = transform.Position();
    _startRotation = transform.Rotation();
    _lastHitCollider = nullptr;
    _visited.clear();
    ComputeDirections();

    WaypointsData first;
    std::optional<std::vector<glm::vec3>> found = FindPathWaypoints(first);
    if (!found) {
        transform.SetPosition(_startPosition);
        transform.SetRotation(_startRotation);
        // Both are cleared again because the failed search left its tiles marked; with them still
        // in _visited the second try would refuse the same road.
        _lastHitCollider = nullptr;
        _visited.clear();
        RotateTransformRight();
        WaypointsData second;
        found = FindPathWaypoints(second);
    }
    transform.SetPosition(_startPosition);
    transform.SetRotation(_startRotation);
    ComputeDirections();

    // Without a road the result is one point, the start. With one, a gate at height 0 comes out at
    // 0.5, while the start keeps its own height.
    std::vector<glm::vec3> path;
    path.push_back(_startPosition);
    if (found)
        for (glm::vec3 point : *found)
            path.push_back(point + glm::vec3(0, WAYPOINT_Y_OFFSET, 0));
    _waypointsResult = path;
    return path;
}

void PathFinder::RotateTransformLeft() {
    GetTransform().Rotate(RotationLeft);
    ComputeDirections();
}

void PathFinder::RotateTransformRight() {
    GetTransform().Rotate(RotationRight);
    ComputeDirections();
}

void PathFinder::ResetTransformRotation() {
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    ComputeDirections();
}

void PathFinder::ShowRoadNamesDebug(const WaypointsData& data) const {
    for (Engine::Collider* collider : data.CollidersHit)
        if (collider && collider->Owner().Parent())
            Engine::Log::Info("{}", collider->Owner().Parent()->Name());
}

void PathFinder::ComputeDirections() {
    const glm::vec3 ahead = GetTransform().Forward();
    _raycastDirections[Ahead] = ahead;
    _raycastDirections[Left] = Engine::Transform::FromEuler(RotationLeft) * ahead;
    _raycastDirections[Right] = Engine::Transform::FromEuler(RotationRight) * ahead;
}

// A miss writes null over the old entry, so one WaypointsData can be probed again on each step
// without clearing it.
void PathFinder::Probe(WaypointsData& data) {
    const glm::vec3 origin = GetTransform().Position();
    for (int ray = Ahead; ray <= Right; ++ray) {
        auto hit = Engine::Physics::Raycast({origin, _raycastDirections[size_t(ray)]}, _raycastLength, _pathLayer,
                                            Engine::QueryTriggers::Hit);
        data.CollidersHit[size_t(ray)] = hit ? hit->collider.Get() : nullptr;
    }
}

void PathFinder::StepOnto(Engine::Collider* collider) {
    GetTransform().SetPosition(collider->GetTransform().Position());
    _lastHitCollider = collider;
    _visited.insert(collider);
}

// Each call keeps its points in a local level, so a failed branch drops its points with it; data
// only counts the calls.
std::optional<std::vector<glm::vec3>> PathFinder::FindPathWaypoints(WaypointsData& data) {
    ++data.RecursionLevel;
    WaypointsData level;
    Engine::Transform& transform = GetTransform();
    while (true) {
        Probe(level);
        int hits = 0;
        for (Engine::Collider* collider : level.CollidersHit)
            hits += collider ? 1 : 0;

        // A start with no tile in reach also lands here, with _lastHitCollider null, and fails.
        if (hits == 0) {
            // The road ends here: it is a road only when its last tile is the gate.
            if (_lastHitCollider && Engine::Layers::Contains(_gatesLayer, _lastHitCollider->Owner().Layer())) {
                level.Waypoints.push_back(_lastHitCollider->GetTransform().Position());
                return level.Waypoints;
            }
            return std::nullopt;
        }

        if (hits == 1) {
            int ray = Ahead;
            while (!level.CollidersHit[size_t(ray)])
                ++ray;
            Engine::Collider* next = level.CollidersHit[size_t(ray)];
            if (_visited.contains(next))
                return std::nullopt; // round a ring of tiles: this way never reaches a gate
            // Only a turn stores a point, before stepping off the bend tile. Three tiles in a
            // straight line ahead, the last a gate, give just the gate's position.
            if (ray != Ahead)
                level.Waypoints.push_back(transform.Position());
            StepOnto(next);
            if (ray == Left)
                RotateTransformLeft();
            else if (ray == Right)
                RotateTransformRight();
            continue;
        }

        // A crossroad: the first branch in the order ahead, left, right that reaches a gate wins.
        level.CurrentRotation = transform.Rotation();
        level.Waypoints.push_back(transform.Position());
        const auto branches = level.CollidersHit;
        for (int ray = Ahead; ray <= Right; ++ray) {
            Engine::Collider* branch = branches[size_t(ray)];
            if (!branch || _visited.contains(branch))
                continue;
            // An earlier branch may have left the transform turned, so each try starts from the
            // crossroad's heading. The position needs no reset, since StepOnto() sets it.
            transform.SetRotation(level.CurrentRotation);
            ComputeDirections();
            StepOnto(branch);
            if (ray == Left)
                RotateTransformLeft();
            else if (ray == Right)
                RotateTransformRight();
            // rest holds the points beyond this crossroad, so they go behind it: [crossroad] and
            // [bend, gate] become [crossroad, bend, gate]. After a failure the tiles stay in
            // _visited, and later branches do not enter them again.
            if (auto rest = FindPathWaypoints(data)) {
                level.Waypoints.insert(level.Waypoints.end(), rest->begin(), rest->end());
                return level.Waypoints;
            }
        }
        return std::nullopt;
    }
}

} // namespace Quillmoor

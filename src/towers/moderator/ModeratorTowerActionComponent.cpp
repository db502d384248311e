/*
 * Keeps one collection point on a road and remembers in _moderatorPointSet whether it has a valid
 * place. The place comes from a road action, from a hand-over between towers, or from a search for
 * the nearest active road, and each way ends in MoveCollectionPoint. Initialize searches only
 * while the flag is unset, so a hand-over must come before it to be kept. TowerAction rejects
 * every request until the tower transform is set.
 */
#include "towers/moderator/ModeratorTowerActionComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

namespace Quillmoor {

void ModeratorTowerActionComponent::Describe(Engine::Fields<ModeratorTowerActionComponent>& fields) {
    fields("_rotationMesh", &ModeratorTowerActionComponent::_rotationMesh);
    fields("_moderatorsCollectionPoint", &ModeratorTowerActionComponent::_moderatorsCollectionPoint);
}

int ModeratorTowerActionComponent::TowerAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition) {
    if (!roadBehavior || !_towerTransform ||
        !Utils::IsTargetInRange(_towerTransform->Position(), hitPosition, _towerActionRange, false) ||
        !roadBehavior->IsRoadActive())
        return int(RoadActionResult::Rejected);
    _moderatorPointSet = true;
    MoveCollectionPoint(hitPosition, roadBehavior->GetTransform().Rotation());
    return int(RoadActionResult::Complete);
}

Engine::Transform* ModeratorTowerActionComponent::GetDataToUpgrade() const {
    Engine::SceneObject* point = _moderatorsCollectionPoint.Get();
    return _moderatorPointSet && point ? &point->GetTransform() : nullptr;
}

void ModeratorTowerActionComponent::ReceiveDataToUpgrade(Engine::Transform* pointTransform) {
    if (!pointTransform)
        return;
    // The search runs first so that the handed-over position, written after it, wins. The flag is
    // then set even if the search found no road.
    TryMovePointOnNearestRoad();
    MoveCollectionPoint(pointTransform->Position(), glm::quat(1, 0, 0, 0));
    _moderatorPointSet = true;
}

void ModeratorTowerActionComponent::Initialize() {
    if (Engine::SceneObject* mesh = _rotationMesh.Get())
        RoadCollector::RotateMeshToClosestRoad(mesh->GetTransform(), FindRoadRange());
    if (!_moderatorPointSet)
        TryMovePointOnNearestRoad();
}

void ModeratorTowerActionComponent::TryMovePointOnNearestRoad() {
    if (RoadBehavior* road = FindNearestActiveRoad())
        ActivateCollectionPoint(*road);
    else
        _moderatorPointSet = false;
}

RoadBehavior* ModeratorTowerActionComponent::FindNearestActiveRoad() const {
    const glm::vec3 origin = _towerTransform ? _towerTransform->Position() : GetTransform().Position();
    // The search reaches past the action range: the default 2.75 plus 0.65 gives 3.4.
    const std::vector<RoadBehavior*> roads = RoadCollector::GetActiveRoadsInRange(origin, FindRoadRange());
    RoadBehavior* best = nullptr;
    float bestDistance = 0;
    for (RoadBehavior* road : roads) {
        const float distance = Utils::DistanceToTarget(origin, road->GetTransform().Position());
        // The null test makes the first road the best whatever its distance, so the starting value
        // of 0 is never compared. On a tie the earlier road stays.
        if (!best || distance < bestDistance) {
            best = road;
            bestDistance = distance;
        }
    }
    return best;
}

void ModeratorTowerActionComponent::ActivateCollectionPoint(RoadBehavior& road) {
    MoveCollectionPoint(road.GetTransform().Position(), road.GetTransform().Rotation());
    _moderatorPointSet = true;
}

void ModeratorTowerActionComponent::MoveCollectionPoint(glm::vec3 newPosition, glm::quat newRotation) {
    Engine::SceneObject* point = _moderatorsCollectionPoint.Get();
    if (!point)
        return;
    Engine::Transform& transform = point->GetTransform();
    // The point keeps its own height: standing at y 0.1 and sent to (4, 0.5, 2), it ends at (4,
    // 0.1, 2).
    transform.SetPosition({newPosition.x, transform.Position().y, newPosition.z});
    transform.SetRotation(newRotation);
}

bool ModeratorTowerActionComponent::CheckIsRoadStillActive() const {
    Engine::SceneObject* point = _moderatorsCollectionPoint.Get();
    // Any active road near the point will do, so the point stays valid when its first tile closes
    // but a neighbour within range is open.
    return _moderatorPointSet && point &&
           !RoadCollector::GetActiveRoadsInRange(point->GetTransform().Position(), PointOnRoadRange).empty();
}

} // namespace Quillmoor

/*
 * WaypointIndex and TargetToMove describe one place on the path and change together while a next
 * point exists. Reaching a point, a flash and its end all go through GetNextWaypoint, where
 * Flashed picks the direction.
 */
#include "units/ai/MoveData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "units/BasicUnit.h"
#include "units/ai/PathFinder.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

namespace {
// Lets Path return a reference even when no path is set.
const std::vector<glm::vec3> NoPath;
} // namespace

MoveData::MoveData(BasicUnit& aiAgent, float speed)
    : AiData(aiAgent), DefaultSpeed(speed), WalkAnimHash(Engine::Animator::StringToHash("Walk")) {
    if (agent)
        agent->SetSpeed(speed);
    _pathFinder = aiAgent.Owner().GetComponent<PathFinder>();
}

const std::vector<glm::vec3>& MoveData::Path() const {
    return EnemyPath ? *EnemyPath : NoPath;
}

void MoveData::CalculatePath() {
    if (!_pathFinder)
        return;
    auto path = std::make_shared<const std::vector<glm::vec3>>(_pathFinder->CalculatePath());
    EnemyPath = path;
    Flashed = false;
    if (path->size() < 2) {
        // Nowhere to walk: the enemy would stand for ever and the wave would never end.
        Engine::Log::Error("{} finds no road to the gate from ({}, {}, {})", owner->DebugName(), path->front().x,
                           path->front().y, path->front().z);
        WaypointIndex = 0;
        TargetToMove = path->front();
        if (auto* enemy = dynamic_cast<EnemyUnit*>(owner))
            enemy->DeleteEnemy();
        return;
    }
    // Point 0 is where the unit starts, so it walks to point 1 first.
    WaypointIndex = 1;
    TargetToMove = (*path)[1];
}

void MoveData::SetPath(UnitPath enemyPath, int waypointIndex) {
    EnemyPath = std::move(enemyPath);
    WaypointIndex = waypointIndex;
    // Read after the new path is stored. An index outside it, or any index with a null path,
    // throws std::out_of_range.
    TargetToMove = Path().at(size_t(waypointIndex));
}

void MoveData::GetNextWaypoint() {
    if (Flashed)
        TryMoveBackwards();
    else
        ++WaypointIndex;
    // On a path of four points, leaving index 3 gives 4, which ends the road; TargetToMove keeps
    // the last point.
    if (size_t(WaypointIndex) >= Path().size()) {
        if (auto* enemy = dynamic_cast<EnemyUnit*>(owner))
            enemy->EndPath();
        return;
    }
    TargetToMove = Path()[size_t(WaypointIndex)];
}

void MoveData::TryMoveBackwards() {
    if (WaypointIndex > 0) {
        --WaypointIndex;
        return;
    }
    // A unit flashed back to index 0 drops the flash and heads for index 1.
    Flashed = false;
    ++WaypointIndex; // back at the start: it turns and walks forward again
}

void MoveData::ReverseWaypoints() {
    if (Flashed)
        return;
    Flashed = true;
    // Turns at once instead of first reaching the current point: a unit heading for 3 now heads
    // for 2. A second flash is ignored above, so it cannot step back twice.
    GetNextWaypoint();
}

void MoveData::CancelFlash() {
    if (!Flashed)
        return;
    Flashed = false;
    // With Flashed already false this steps forward, from 2 to 3 for example.
    GetNextWaypoint();
}

} // namespace Quillmoor

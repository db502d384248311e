#pragma once
// How a unit walks its road: the points its path finder found, the point it walks to, and whether a flash has
// sent it back along the way it came. A path never changes once found, so units may share one.

#include "units/ai/AiData.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Quillmoor {

class PathFinder;

using UnitPath = std::shared_ptr<const std::vector<glm::vec3>>;

class MoveData : public AiData {
public:
    static constexpr float WaypointMinRange = 0.25f; // ground distance at which a point counts as reached

    /// Gives the unit's agent the speed.
    MoveData(BasicUnit& aiAgent, float speed);

    /// A new path over the active roads from where the unit stands; nothing without a path finder.
    void CalculatePath();
    /// Takes over another unit's path and its place on it.
    void SetPath(UnitPath enemyPath, int waypointIndex);
    /// The next point along the way, or the end of the road past the last one.
    void GetNextWaypoint();
    void ReverseWaypoints();
    void CancelFlash();

    const std::vector<glm::vec3>& Path() const;

    glm::vec3 TargetToMove{0};
    float DefaultSpeed;
    int WalkAnimHash;
    int WaypointIndex = 0;
    UnitPath EnemyPath;
    bool Flashed = false;

private:
    void TryMoveBackwards();

    PathFinder* _pathFinder = nullptr; // on the unit's own object
};

} // namespace Quillmoor
